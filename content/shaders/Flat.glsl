// Widgets, and anything else that shows its colours just as they are.
#ifdef VERTEX

void main() {
    PassSurface(vec4(1.0));
    gl_Position = Project(WorldPosition());
}

#else

void main() {
    pixel = Surface();
}

#endif
