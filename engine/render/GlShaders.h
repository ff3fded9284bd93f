/*
 * Turns meshes, outlines, sky, particles and UI quads into pixels, with a depth pass that writes
 * no colour. Each vertex stage hands values to its fragment stage through outputs and inputs of
 * the same name and type, so the two must change together. The mesh, depth and outline stages
 * agree on attribute slots (position 0, model matrix 4 to 7, normal 1 and instance colour 8 where
 * read), so one vertex layout can feed them. uSunDirection points the way the light travels, hence
 * the minus sign where it is used as a direction towards the sun.
 */
#pragma once

// GLSL sources of the renderer's programs, in the common part of GLSL 3.30 and GLSL ES 3.00: GlProgram puts
// the version line (and, on ES, the precision qualifiers) in front when it builds them.
namespace engine::shaders {

// Meshes drawn instanced: per-vertex position, normal, uv, colour; per-instance model matrix and colour.
// Built once for each mix of WATER (waves and glints) and PROJECTORS (decals) defined before the
// source, so that a software rasteriser runs no code a draw does not use.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uTime;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // The cofactors of the model's 3 x 3 turn normals as its inverse transpose does, up to scale.
    mat3 m = mat3(iModel);
    vec3 x = cross(m[1], m[2]);
    vec3 normal = normalize(mat3(x, cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
    if (dot(m[0], x) < 0.0) normal = -normal;
#ifdef WATER
    {
        float a = world.x * 0.35 + uTime * 1.3, b = world.z * 0.5 + uTime * 1.1;
        world.y += 0.08 * sin(a) + 0.06 * sin(b);
        normal = normalize(vec3(-0.028 * cos(a), 1.0, -0.03 * cos(b)));
    }
#endif
    vWorld = world.xyz;
    vNormal = normal;
    vColor = aColor * iColor;
    vLight = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Order matters here: the alpha test comes first, decals go on after lighting so that shadow does
// not darken them, fog covers both, and premultiplying comes last so that fog is scaled by alpha
// too. Points outside the shadow map count as lit. The bias grows from 0.0015 facing the sun to
// 0.0045 edge-on, against surfaces shadowing themselves. A strength of 0.75 leaves a quarter of
// the sunlight in full shadow. A decal has 0.55 of its alpha at the centre and all of it at radius
// 0.95. uProjectorCount must not exceed 4, the size of the arrays.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLight;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uShadows;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform int uAlphaTest;
uniform float uCutoff;
uniform int uPremultiply;
uniform int uProjectorCount;
uniform mat4 uProjector[4];
uniform vec4 uProjectorColor[4];
uniform vec3 uSkyColor;
out vec4 fragColor;

float Shadow(vec3 normal) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - clamp(dot(normal, -uSunDirection), 0.0, 1.0));
    // Each fetch compares and blends a 2 x 2 block; two on a diagonal soften edges across 3 x 3 texels.
    vec2 d = 0.5 / vec2(textureSize(uShadowMap, 0));
    float depth = p.z - bias;
    return 0.5 * (texture(uShadowMap, vec3(p.xy - d, depth)) + texture(uShadowMap, vec3(p.xy + d, depth)));
}

void main() {
    vec4 base = vColor;
    if (uAlphaTest == 1 && base.a < uCutoff) discard;
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float diffuse = max(dot(normal, -uSunDirection), 0.0);
    // Only what the sun reaches (or glints on water) looks up the shadow map.
#ifdef WATER
    bool sunlit = true;
#else
    bool sunlit = diffuse > 0.0;
#endif
    float shadow = uShadows == 1 && sunlit ? mix(1.0, Shadow(normal), uShadowStrength) : 1.0;
    vec3 ambient = uAmbient * (0.8 + 0.2 * normal.y);
    vec3 color = base.rgb * (ambient + uSunColor * diffuse * shadow);
#ifdef WATER
    {
        vec3 toEye = normalize(uEye - vWorld);
        float fresnel = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0);
        vec3 reflected = reflect(uSunDirection, normal);
        float glint = pow(max(dot(reflected, toEye), 0.0), 80.0);
        color = mix(color, uSkyColor, fresnel * 0.6) + uSunColor * glint * shadow;
        base.a = mix(base.a, 1.0, fresnel);
    }
#endif
#ifdef PROJECTORS
    for (int i = 0; i < uProjectorCount; ++i) {
        vec4 p = uProjector[i] * vec4(vWorld, 1.0);
        if (abs(p.x) > 1.0 || abs(p.y) > 1.0 || abs(p.z) > 1.0) continue;
        float r = length(p.xy);
        float disc = 1.0 - smoothstep(0.96, 1.0, r);
        float rim = smoothstep(0.82, 0.95, r);
        color = mix(color, uProjectorColor[i].rgb, uProjectorColor[i].a * disc * (0.55 + 0.45 * rim));
    }
#endif
    if (uFogOn == 1) {
        float f = clamp((distance(vWorld, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = uPremultiply == 1 ? vec4(color * base.a, base.a) : vec4(color, base.a);
}
)";

// Reads just the position and model matrix, at the slots kMeshVertex uses. The wave offset of
// WATER is not applied, so this pass sees the undisturbed shape.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any help from the shader, but GLSL ES programs do not link without a
// fragment stage, so an empty one is supplied.
inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

// Pushes the surface outwards along the screen-space normal by uWidth pixels.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform float uWidth;
out vec4 vColor;
void main() {
    vec4 clip = uViewProj * iModel * vec4(aPosition, 1.0);
    vec2 n = (uViewProj * vec4(mat3(iModel) * aNormal, 0.0)).xy;
    if (dot(n, n) > 1e-8) clip.xy += normalize(n) / uViewport * 2.0 * uWidth * clip.w;
    gl_Position = clip;
    vColor = iColor;
}
)";

// Partner of kOutlineVertex, whose colour is per instance and so the same across a triangle. That
// stage multiplies its offset by clip.w to cancel the perspective divide, which keeps the outline
// equally wide at any distance.
inline constexpr const char* kFlatFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A triangle over the whole view; the direction through each pixel picks the gradient colour.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel to the far plane and subtracts the eye, so uInverseViewProj and uEye must
// belong to the same view. Both gradient halves give uHorizon at h = 0, so they meet without a
// seam, and the branch keeps the base of pow from being negative, where its result is undefined.
// The exponent of 200 keeps the sun's glow small: five degrees off it is already below half.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEye);
    float h = direction.y;
    vec3 color = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
    color += uSunColor * pow(max(dot(direction, -uSunDirection), 0.0), 200.0) * 0.8;
    fragColor = vec4(color, 1.0);
}
)";

// Camera-facing squares for particles: per instance centre, size and colour.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vec3 world = iCentreSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iCentreSize.w * 0.5;
    gl_Position = uViewProj * vec4(world, 1.0);
    vColor = iColor;
    vCorner = aCorner;
}
)";

// Rounds the square into a soft disc: full alpha up to 0.4 from the centre, half at 0.7, none from
// 1.0 outwards. The colour is not multiplied by alpha.
inline constexpr const char* kParticleFragment = R"(
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.4, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// Positions are in the units of uScreen with the origin at the bottom left: on a 1920 x 1080
// screen (0, 0) maps to (-1, -1) and (960, 540) to the centre.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Grey is taken after the tint, so a coloured tint loses its hue as well; the weights add up to 1,
// which keeps white white. The hole fades alpha over two pixels: with radius 100 it is 0 at
// distance 99, half at 100 and untouched from 101. Its centre counts from the bottom left, as
// gl_FragCoord does.
inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGrayscale;
uniform vec3 uHole; // centre in framebuffer pixels, radius (0: none)
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (uGrayscale == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    if (uHole.z > 0.0) c.a *= smoothstep(uHole.z - 1.0, uHole.z + 1.0, distance(gl_FragCoord.xy, uHole.xy));
    fragColor = c;
}
)";

} // namespace engine::shaders
