// Girders and bunting over the track. A flight can climb or drop through them anywhere, so they dissolve before a
// camera that comes up at their height. Otherwise they look as `World` would draw them.
centroid VARYING vec3 veil;
VARYING float dissolved;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    float fog = FogAt(world);
    PassSurface(vec4(vec3(1.0 - fog), 1.0));
    veil = fogColor * fog;

    float below = -world.y;
    float inTheWay = smoothstep(-12.0, -2.0, below) * (1.0 - smoothstep(40.0, 46.0, below));
    dissolved = inTheWay * (1.0 - smoothstep(55.0, 105.0, world.z)) * atmosphere;
    gl_Position = Project(Bend(KeptWhole(world)));
}

#else

void main() {
    float grain = fract(dot(floor(gl_FragCoord.xy), vec2(0.7549, 0.5698)));
    if (dissolved > grain) discard;
    pixel = Surface() + vec4(veil, 0.0);
}

#endif
