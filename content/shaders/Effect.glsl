// Glows, sparks, smoke and shadows. They bend with the world, and fade away in the fog instead of taking its colour.
// With a _Falloff they also fade over the last half of that distance.
#ifdef VERTEX

uniform vec4 _TintColor;
uniform float _Falloff;

void main() {
    vec3 world = WorldPosition();
    float presence = 1.0 - FogAt(world);
    if (_Falloff > 0.0) presence *= 1.0 - atmosphere * smoothstep(0.5 * _Falloff, _Falloff, length(world));
    PassSurface(_TintColor * vec4(1.0, 1.0, 1.0, presence));
    gl_Position = Project(Bend(world));
}

#else

void main() {
    pixel = Surface();
}

#endif
