// What stands beyond the fog: hills, monuments and clouds. It does not bend, and _Haze, from 0 to 1, says how far it
// has faded into the theme's silhouette colour.
VARYING vec3 veil;

#ifdef VERTEX

uniform vec3 _FogSilhouetteColor;
uniform float _Haze;

void main() {
    PassSurface(vec4(vec3(1.0 - _Haze), 1.0));
    veil = _FogSilhouetteColor * _Haze;
    gl_Position = Project(WorldPosition());
}

#else

void main() {
    pixel = Surface() + vec4(veil, 0.0);
}

#endif
