// A model's outline, filled with the one colour _CustomColors.
#ifdef VERTEX

void main() {
    PassSurface(vec4(1.0));
    gl_Position = Project(WorldPosition());
}

#else

uniform vec4 _CustomColors;

void main() {
    pixel = _CustomColors;
}

#endif
