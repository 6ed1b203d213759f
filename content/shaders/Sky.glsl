// One triangle over the whole view, behind everything. Its colour goes by how far the eye looks up: the bottom colour
// at the height _SkyGradientOffset (the sine of the angle above the horizon), and the top colour a little way above.
VARYING vec3 sight;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vec4 point = inverse(viewProjection) * vec4(corner, 0.0, 1.0);
    sight = point.xyz / point.w;
    tint = vec4(1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

const float GRADIENT_HEIGHT = 0.42;

uniform vec3 _SkyGradientTopColor;
uniform vec3 _SkyGradientBottomColor;
uniform float _SkyGradientOffset;

void main() {
    float below = 1.0 - clamp((normalize(sight).y - _SkyGradientOffset) / GRADIENT_HEIGHT, 0.0, 1.0);
    pixel = vec4(mix(_SkyGradientTopColor, _SkyGradientBottomColor, below * below), 1.0);
}

#endif
