// Stands before every shader. Each is compiled twice, once with VERTEX defined, and again for each variant:
//   SKINNED         the mesh follows a skeleton
//   CUTOUT          the material leaves out its see-through pixels
//   HAS_MainTex     the material has that texture, and likewise for any other
// A uniform takes the material's value of its name, else the global one, else zero. Positions are in the world, with
// the origin moved to the camera. Whatever can be worked out for each vertex is, since many players have no GPU.
precision highp float;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;

#ifdef SKINNED
layout(location = 3) in vec4 jointIndices;
layout(location = 4) in vec4 jointWeights;
uniform mat4 joints[32];
#else
layout(location = 5) in mat4 model;
#endif

uniform mat4 viewProjection;
uniform float atmosphere;  // 1 for a camera with fog and bend, else 0
uniform vec3 fogColor;
uniform float fogStart;
uniform float fogDensity;

uniform float pixelSpread;  // how wide a pixel is at one unit from the camera; 0 for an orthographic one

uniform vec2 _Distort;
uniform float _ThinParts;  // 1 where vertex alphas mark the sides of thin parts, as the scenery's do
uniform vec2 _MainTexOffset;
uniform vec4 _MainColor;

vec3 WorldPosition() {
    vec4 local = vec4(position, 1.0);
#ifdef SKINNED
    ivec4 index = ivec4(jointIndices);
    return (joints[index.x] * local * jointWeights.x + joints[index.y] * local * jointWeights.y +
            joints[index.z] * local * jointWeights.z + joints[index.w] * local * jointWeights.w).xyz;
#else
    return (model * local).xyz;
#endif
}

vec4 Project(vec3 world) {
    return viewProjection * vec4(world, 1.0);
}

// Deep in the fog the world also drops out of sight, so that new track rises over the horizon instead of appearing.
vec3 Bend(vec3 world) {
    float ahead = max(world.z, 0.0) * atmosphere;
    float lost = max((ahead - fogStart) * fogDensity - 0.55, 0.0);
    return world + vec3(_Distort * ahead * ahead, 0.0) - vec3(0.0, 600.0 * lost * lost, 0.0);
}

// In a material with _ThinParts, the vertices of a wire or a post say by their alpha in which way they face out, as a
// fraction of a turn across the track (0 right, 0.25 up), and are moved that way by half a pixel. So the part stays whole
// however far off it is, also without multisampling. An alpha of 1 moves nothing.
vec3 KeptWhole(vec3 world) {
    if (_ThinParts < 0.5 || color.a > 0.99) return world;
    float turn = 6.2831853 * color.a;
    return world + vec3(cos(turn), sin(turn), 0.0) * 0.5 * pixelSpread * length(world);
}

float FogAt(vec3 world) {
    return smoothstep(0.0, 1.0, (length(world.xz) - fogStart) * fogDensity);
}

#else
#define VARYING in

out vec4 pixel;
uniform sampler2D _MainTex;
uniform sampler2D _CustomColorsTex;
#endif

#ifdef HAS_MainTex
VARYING vec2 uv;
#endif

// The surface's colour is its texture times `tint`.
centroid VARYING vec4 tint;

#ifdef VERTEX

void PassSurface(vec4 factor) {
#ifdef HAS_MainTex
    uv = texCoord + _MainTexOffset;
#endif
    tint = color * _MainColor * factor;
}

#else

vec4 Surface() {
    vec4 surface = tint;
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, uv);
#ifdef HAS_CustomColorsTex
    // An outfit's gradient recolours the see-through parts of the picture, whose red picks the place along it.
    texel = vec4(mix(texture(_CustomColorsTex, vec2(texel.r, 0.5)).rgb, texel.rgb, texel.a), 1.0);
#endif
    surface *= texel;
#endif
#ifdef CUTOUT
    if (surface.a < 0.5) discard;
#endif
    return surface;
}

#endif
