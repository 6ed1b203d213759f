// Solid things, with their light baked into their vertex colours. They bend with the world and sink into the fog.
// _OverlayColor is added on top, for a flash.
centroid VARYING vec3 veil;

#ifdef VERTEX

uniform vec3 _OverlayColor;

void main() {
    vec3 world = WorldPosition();
    float fog = FogAt(world);
    PassSurface(vec4(vec3(1.0 - fog), 1.0));
    veil = mix(_OverlayColor, fogColor, fog);
    gl_Position = Project(Bend(KeptWhole(world)));
}

#else

void main() {
    pixel = Surface() + vec4(veil, 0.0);
}

#endif
