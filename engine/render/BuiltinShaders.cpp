/*
 * Supplies the GLSL text for a frame's passes. The shadow pair lays down the depth that the lit
 * fragment compares against; the lit and sky programs produce the scene, the bright and blur
 * fragments turn it into bloom, and the effects fragment combines both into the finished picture.
 * The names and types of varyings must agree between the two stages of a program, and attribute
 * locations must agree with the vertex data. Optional parts are cut in or out by preprocessor
 * defines, which have to stand ahead of this text when it is compiled.
 */
#include "engine/render/BuiltinShaders.h"

#include <string>

namespace engine {
namespace {

// A hash of a point into 0..1 in arithmetic only: the clouds take one 32 times a pixel, and a sine
// is a long polynomial on a software rasteriser.
constexpr const char* kHash = R"(
float Hash(vec2 p) {
  vec3 q = fract(p.xyx * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
)";

}  // namespace

// The skin matrix works in mesh space, before the instance's model matrix places the result in the
// world. World position feeds three things: the camera projection, the light projection for the
// shadow test, and the fragment's fog, point lights and triplanar coordinates. The normal skips
// translation by using only the 3 × 3 parts, and is left unnormalised because the fragment
// normalises it after interpolation.
const char* BuiltinShaders::LitVertex() {
  // A mat4 attribute fills four locations, so iModel takes 4 to 7 and iColor starts at 8. Bone
  // weights must sum to 1, or the blended matrix also scales the vertex, and bone indices must
  // stay in 0..31. In uUvTransform xy scales and zw shifts: a coordinate of 0.5 with scale 4 and
  // shift 0.25 becomes 2.25.
  return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in float aOcclusion;
layout(location = 10) in vec4 aBones;
layout(location = 11) in vec4 aWeights;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUvTransform;
uniform int uSkinned;
uniform mat4 uBones[32];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
out float vOcclusion;
// The rest pose bent by the vertex's bones, blended by their weights.
mat4 Skin() {
  if (uSkinned == 0) return mat4(1.0);
  return uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y + uBones[int(aBones.z)] * aWeights.z +
         uBones[int(aBones.w)] * aWeights.w;
}

void main() {
  mat4 skin = Skin();
  vec4 world = iModel * (skin * vec4(aPosition, 1.0));
  vWorld = world.xyz;
  vNormal = mat3(iModel) * (mat3(skin) * aNormal);
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aTint * iColor;
  vOcclusion = aOcclusion;
  vLightPos = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";
}

// The surface colour is worked out first with the smooth normal; only then does Relief bend the
// normal for lighting, so triplanar weights do not flicker with the normal map. UNLIT stops after
// adding emission and takes neither light nor fog. Otherwise ambient, sun and point lights
// multiply the surface colour, emission is added on top, and fog is mixed in last, so distance
// hides glowing surfaces too. Occlusion of 0 removes the ambient light entirely but leaves half
// the sun. SOFT_SHADOWS has an effect only together with SHADOWS.
const char* BuiltinShaders::LitFragment() {
  // Points outside the shadow map count as lit, and the small depth offset keeps a surface from
  // shadowing itself. A point light falls off as (1 - d² / range²)², which is 0.5625 at half range
  // and reaches zero at the range. The fourth power in AxisWeights favours the main axis: a normal
  // of (0.6, 0.8, 0) weighs x about 0.24 and y about 0.76. Fog mode 1 is linear between uFog.z and
  // uFog.w, so 50 and 150 give half fog at distance 100; mode 2 is exponential with density
  // uFog.y, and other values give none.
  static const std::string source = std::string(kHash) + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
in float vOcclusion;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uNormalMap;
uniform float uMacroVariation;
uniform vec4 uUvTransform;
uniform float uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEmission;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
uniform vec3 uFogColor;
const int MAX_POINT_LIGHTS = 8;
uniform int uPointCount;
uniform vec4 uPointPositions[MAX_POINT_LIGHTS];  // xyz, range
uniform vec4 uPointColors[MAX_POINT_LIGHTS];
out vec4 oColor;

float Tap(vec3 p, vec2 offset) { return texture(uShadowMap, vec3(p.xy + offset * uShadowTexel, p.z)); }

float Lit() {
#ifndef SHADOWS
  return 1.0;
#else
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  p.z -= 0.0008;
#ifndef SOFT_SHADOWS
  return Tap(p, vec2(0.0));
#else
  // Each comparison fetch filters four depth tests; four of them a texel and a half apart blur the edge.
  return 0.25 * (Tap(p, vec2(-0.75, -1.5)) + Tap(p, vec2(1.5, -0.75)) + Tap(p, vec2(0.75, 1.5)) +
                 Tap(p, vec2(-1.5, 0.75)));
#endif
#endif
}

float FogAmount() {
  float d = length(vWorld - uCameraPosition);
  if (uFog.x == 1.0) return clamp((d - uFog.z) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0);
  if (uFog.x == 2.0) return 1.0 - exp(-uFog.y * d);
  return 0.0;
}

vec3 PointLights(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
    if (i >= uPointCount) break;
    vec3 toLight = uPointPositions[i].xyz - vWorld;
    float d = length(toLight);
    float fall = clamp(1.0 - d * d / (uPointPositions[i].w * uPointPositions[i].w), 0.0, 1.0);
    sum += uPointColors[i].rgb * (fall * fall * max(dot(n, toLight / max(d, 0.0001)), 0.0));
  }
  return sum;
}

float MacroNoise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x),
             mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}

// The texture at `uv`; with macro variation, mixed with a copy seven times larger, so no repeat
// shows far off.
vec4 Tiled(vec2 uv) {
  vec4 c = texture(uTexture, uv);
#ifdef MACRO_VARIATION
  c = mix(c, texture(uTexture, uv * 0.143 + 0.37), 0.35 * uMacroVariation);
#endif
  return c;
}

// With macro variation, the brightness drifts over tens of repeats of `uv`.
vec4 Drifted(vec4 c, vec2 uv) {
#ifdef MACRO_VARIATION
  float drift = 0.65 * MacroNoise(uv * 0.13) + 0.35 * MacroNoise(uv * 0.41 + 7.3) - 0.5;
  c.rgb *= 1.0 + 0.5 * uMacroVariation * drift;
#endif
  return c;
}

// How much each world axis's projection counts for a surface facing `n`: sharply the main one.
vec3 AxisWeights(vec3 n) {
  vec3 w = pow(abs(n), vec3(4.0));
  return w / (w.x + w.y + w.z);
}

vec2 WorldUv(vec2 p) { return p * uUvTransform.xy + uUvTransform.zw; }

vec4 Surface(vec3 n) {
#ifndef TRIPLANAR
  return Drifted(Tiled(vUv), vUv);
#else
  vec3 w = AxisWeights(n);
  vec2 x = WorldUv(vWorld.zy), y = WorldUv(vWorld.xz), z = WorldUv(vWorld.xy);
  // The drift is taken once, at the projections' blended coordinates: the same as each
  // projection's own on a flat face, and smooth where they blend.
  return Drifted(Tiled(x) * w.x + Tiled(y) * w.y + Tiled(z) * w.z, x * w.x + y * w.y + z * w.z);
#endif
}

vec3 MapNormal(vec2 uv) { return texture(uNormalMap, uv).xyz * 2.0 - 1.0; }

// The normal with the normal map's relief: per projection for triplanar surfaces, else in a
// frame built from how the texture coordinates run across the screen (meshes carry no tangents).
vec3 Relief(vec3 n) {
#if !defined(NORMAL_MAP)
  return n;
#elif defined(TRIPLANAR)
  vec3 w = AxisWeights(n);
  vec3 x = MapNormal(WorldUv(vWorld.zy)), y = MapNormal(WorldUv(vWorld.xz)), z = MapNormal(WorldUv(vWorld.xy));
  return normalize(n + vec3(0.0, x.y, x.x) * w.x + vec3(y.x, 0.0, y.y) * w.y + vec3(z.x, z.y, 0.0) * w.z);
#else
  vec3 dp1 = dFdx(vWorld), dp2 = dFdy(vWorld);
  vec2 duv1 = dFdx(vUv), duv2 = dFdy(vUv);
  vec3 across1 = cross(dp2, n), across2 = cross(n, dp1);
  vec3 t = across1 * duv1.x + across2 * duv2.x, b = across1 * duv1.y + across2 * duv2.y;
  float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-12));
  vec3 m = MapNormal(vUv);
  return normalize(t * scale * m.x + b * scale * m.y + n * m.z);
#endif
}

void main() {
  vec4 base = vColor;
  vec3 n = normalize(vNormal);
#ifdef TEXTURED
  base *= Surface(n);
#endif
#ifdef UNLIT
  oColor = vec4(base.rgb + uEmission, base.a);
#else
  n = Relief(n);
  // Sky light from above, bounce from the ground below; baked occlusion darkens both, the sun less.
  vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5) * vOcclusion;
  float sun = max(dot(n, -uSunDirection), 0.0) * Lit() * (0.5 + 0.5 * vOcclusion);
  vec3 c = base.rgb * (ambient + uSunColor * sun + PointLights(n)) + uEmission;
  oColor = vec4(mix(c, uFogColor, FogAmount()), base.a);
#endif
}
)";
  // The string is static so that this pointer stays valid after the return; a local one would
  // leave it dangling. It is also joined with the hash only once.
  return source.c_str();
}

// The skinning and the model transform must match LitVertex, or an animated mesh would cast the
// shadow of another pose. It reads the same attribute locations, so the same vertex data can serve
// both passes, and leaves out the attributes that depth does not need.
const char* BuiltinShaders::ShadowVertex() {
  return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
layout(location = 10) in vec4 aBones;
layout(location = 11) in vec4 aWeights;
uniform mat4 uLightViewProj;
uniform int uSkinned;
uniform mat4 uBones[32];
void main() {
  vec4 p = vec4(aPosition, 1.0);
  if (uSkinned != 0)
    p = (uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y + uBones[int(aBones.z)] * aWeights.z +
         uBones[int(aBones.w)] * aWeights.w) * p;
  gl_Position = uLightViewProj * iModel * p;
}
)";
}

// The body is empty because depth is written without it; there is no colour output, so only a
// depth attachment matters.
const char* BuiltinShaders::ShadowFragment() {
  return R"(
void main() {}
)";
}

// Vertices 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1) and (-1,
// 3) in clip space. That one triangle covers the whole screen with no diagonal seam, and the part
// inside the screen has vUv from 0 to 1. It takes no attributes, and the draw must have exactly
// three vertices.
const char* BuiltinShaders::FullScreenVertex() {
  return R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// Subtracting the near point from the far point cancels the camera's position and leaves only the
// view direction. With z equal to w the depth is exactly 1, so a depth test against a buffer
// cleared to 1 has to accept equal values for the sky to appear.
const char* BuiltinShaders::SkyVertex() {
  return R"(
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  // Far-plane points are linear across the screen, so the ray can be interpolated unnormalised.
  vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
  vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// Layers are added from back to front: the gradient, then the stars and moon or the sun, then the
// clouds, which therefore cover them. The square root in the gradient makes the horizon colour
// give way quickly: at up = 0.25 the mix is already half way to the top colour. NIGHT replaces the
// sun completely, while a uSunSize above 1 removes only the disc and keeps the halo.
const char* BuiltinShaders::SkyFragment() {
  // The vec3 Hash overloads the shared vec2 one and serves the star cells. Four octaves of noise
  // sum to at most 0.9375. A cloud cover of 0.6 puts the edge between 0.39 and 0.59 of that sum; a
  // cover of 0 raises it to 0.75 to 0.95, so few clouds remain. The 0.08 added to up keeps the
  // cloud coordinates finite near the horizon, where the last smoothstep fades the layer out.
  static const std::string source = std::string(kHash) + R"(
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunDirection;  // the way sunlight travels
uniform vec3 uSunColor;
uniform float uSunSize;      // cosine of the disc's angular radius; above 1 for no disc
uniform float uCloudCover;
uniform vec3 uCloudColor;
uniform vec3 uMoonDirection;  // toward the moon
uniform float uTime;
out vec4 oColor;

float Hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
float Noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x),
             f.y);
}
float Clouds(vec2 p) {
  float sum = 0.0, amplitude = 0.5;
  for (int i = 0; i < 4; ++i) {
    sum += amplitude * Noise(p);
    p = p * 2.03 + vec2(1.7, 9.2);
    amplitude *= 0.5;
  }
  return sum;
}

void main() {
  vec3 d = normalize(vDirection);
  float up = d.y;
  vec3 c = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.5));
#ifdef NIGHT
  {
    // Stars: one in a few hundred cells of a fine grid over the directions, a round point in it.
    vec3 grid = d * 420.0;
    vec3 cell = floor(grid);
    float h = Hash(cell);
    float star = step(0.985, h) * (1.0 - smoothstep(0.1, 0.35, length(fract(grid) - 0.5)));
    c += vec3(0.9, 0.92, 1.0) * star * (0.6 + 0.8 * fract(h * 57.0)) * smoothstep(0.0, 0.1, up);
    float m = dot(d, normalize(uMoonDirection));
    c += vec3(0.95, 0.95, 0.85) * 1.6 * smoothstep(0.99965, 0.9998, m) + vec3(0.18, 0.2, 0.28) * pow(max(m, 0.0), 48.0);
  }
#else
  float s = dot(d, -uSunDirection);
  float disc = uSunSize < 1.0 ? smoothstep(uSunSize, mix(uSunSize, 1.0, 0.3), s) : 0.0;
  c += uSunColor * (6.0 * disc + 0.35 * pow(max(s, 0.0), 96.0));
#endif
#ifdef CLOUDS
  if (up > 0.0) {
    // A flat cloud layer seen from below, drifting slowly.
    vec2 p = d.xz / (up + 0.08) * 4.0 + vec2(uTime * 0.02, uTime * 0.008);
    // The noise averages about a half: a cover of 0.6 leaves about half the sky clear.
    float cover = smoothstep(0.75 - 0.6 * uCloudCover, 0.95 - 0.6 * uCloudCover, Clouds(p));
    c = mix(c, uCloudColor * (0.85 + 0.15 * Clouds(p * 2.0 + 3.1)), cover * smoothstep(0.0, 0.2, up));
  }
#endif
  oColor = vec4(c, 1.0);
}
)";
  return source.c_str();
}

// Brightness is the largest channel, so a saturated blue can glow although its luminance is low.
// Scaling all three channels by the same factor keeps the hue: with a threshold of 1, a brightness
// of 1.25 keeps 0.25 / 1.25 = 0.2 of its light, and a brightness of 4 keeps 0.75. The taps rely on
// uScene being sampled with linear filtering.
const char* BuiltinShaders::BrightFragment() {
  return R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;  // of the scene picture
uniform float uThreshold;
out vec4 oColor;
void main() {
  // Four bilinear taps average the 4 × 4 scene pixels under one quarter-size pixel.
  vec3 c = 0.25 * (texture(uScene, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uScene, vUv + uTexel * vec2(1.0, -1.0)).rgb +
                   texture(uScene, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uScene, vUv + uTexel * vec2(1.0, 1.0)).rgb);
  float brightness = max(c.r, max(c.g, c.b));
  // A soft knee: light just over the threshold glows a little, much brighter light fully.
  float over = max(brightness - uThreshold, 0.0);
  oColor = vec4(c * (over / max(brightness, 0.0001)), 1.0);
}
)";
}

const char* BuiltinShaders::BlurFragment() {
  return R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;  // one texel along the blur's axis
out vec4 oColor;
void main() {
  // Nine Gaussian taps in five fetches, each bilinear fetch weighing two texels.
  vec3 c = texture(uSource, vUv).rgb * 0.2270270270;
  c += (texture(uSource, vUv + uStep * 1.3846153846).rgb + texture(uSource, vUv - uStep * 1.3846153846).rgb) * 0.3162162162;
  c += (texture(uSource, vUv + uStep * 3.2307692308).rgb + texture(uSource, vUv - uStep * 3.2307692308).rgb) * 0.0702702703;
  oColor = vec4(c, 1.0);
}
)";
}

// The order of the effects matters. Glitch and rain move the coordinate before the scene is
// sampled; colour changes work on the graded result; hit, blood and scope are laid over that; fade
// covers them all, and the bars come last so that they stay visible through a fade. Overlays
// measure from vUv, not the displaced coordinate, so they hold still while the picture shakes.
// WITH_GLITCH and WITH_RAIN count only with IMAGE_EFFECTS, and glitch samples the whole scene path
// three times to split red and blue.
const char* BuiltinShaders::EffectsFragment() {
  // The constants GLITCH to BARS index uWeights, uColors and uAmounts, so whoever fills those
  // arrays must use the same order. Without tone mapping Graded only clamps. With it, colour goes
  // to linear light for exposure and the curve, where 1 comes out near 0.80, then back for
  // saturation, contrast, gain and lift. Contrast pivots on 0.5: at 1.5, a value of 0.7 becomes
  // 0.8. SmoothEdges returns early on low contrast, and drops its wider blend when that leaves the
  // neighbours' luminance range, a sign that it crossed another edge.
  static const std::string source = std::string(kHash) + R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform vec2 uResolution;
uniform float uTime;
uniform float uBloomStrength;
uniform int uToneMap;
uniform vec4 uGrade;  // exposure, contrast, saturation
uniform vec3 uGain;
uniform vec3 uLift;
uniform float uWeights[13];
uniform vec4 uColors[13];
uniform float uAmounts[13];
out vec4 oColor;

const int GLITCH = 0, RAIN = 1, NIGHT = 2, THERMAL = 3, INFRARED = 4, GRAY = 5, TINT = 6, INVERT = 7,
          HIT = 8, BLOOD = 9, SCOPE = 10, FADE = 11, BARS = 12;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 Raw(vec2 uv) { return texture(uScene, uv).rgb; }
// Edge luminance on a compressed scale, so bright light does not hide edges in the dark.
float EdgeLuma(vec2 uv) {
  float l = Luma(Raw(uv));
  return l / (1.0 + l);
}

// Blends across an edge along its direction (for contexts without multisampling).
vec3 SmoothEdges(vec2 uv) {
  vec2 px = 1.0 / uResolution;
  vec3 centre = Raw(uv);
  float lc = Luma(centre) / (1.0 + Luma(centre));
  float nw = EdgeLuma(uv + vec2(-px.x, px.y)), ne = EdgeLuma(uv + px), sw = EdgeLuma(uv - px),
        se = EdgeLuma(uv + vec2(px.x, -px.y));
  float lo = min(lc, min(min(nw, ne), min(sw, se))), hi = max(lc, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.03, hi * 0.125)) return centre;
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * px;
  vec3 inner = 0.5 * (Raw(uv - dir / 6.0) + Raw(uv + dir / 6.0));
  vec3 outer = 0.5 * inner + 0.25 * (Raw(uv - dir * 0.5) + Raw(uv + dir * 0.5));
  float lo2 = Luma(outer) / (1.0 + Luma(outer));
  return (lo2 < lo || lo2 > hi) ? inner : outer;
}

// A filmic curve on linear light: a toe in the shadows, a shoulder that rolls highlights off.
vec3 Filmic(vec3 x) { return clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }

vec3 Graded(vec3 c) {
  if (uToneMap == 0) return clamp(c, 0.0, 1.0);
  c = pow(Filmic(pow(max(c, 0.0), vec3(2.2)) * uGrade.x), vec3(1.0 / 2.2));
  c = mix(vec3(Luma(c)), c, uGrade.z);
  c = clamp((c - 0.5) * uGrade.y + 0.5, 0.0, 1.0) * uGain;
  return clamp(c + uLift * (1.0 - c), 0.0, 1.0);
}

// The finished scene at `uv`: edges smoothed, bloom added, tone mapped and graded.
vec3 Scene(vec2 uv) {
#ifdef SMOOTH_EDGES
  vec3 c = SmoothEdges(uv);
#else
  vec3 c = Raw(uv);
#endif
  if (uBloomStrength > 0.0) c += texture(uBloom, uv).rgb * uBloomStrength;
  return Graded(c);
}

#ifndef IMAGE_EFFECTS
void main() { oColor = vec4(Scene(vUv), 1.0); }
#else
vec2 RainDrops(vec2 uv) {
  vec2 grid = vec2(14.0, 8.0);
  vec2 cell = floor(uv * grid);
  vec2 local = fract(uv * grid) - 0.5;
  float seed = Hash(cell + floor(uTime * 0.5 + Hash(cell) * 4.0));
  vec2 centre = vec2(Hash(cell * 1.7 + seed), Hash(cell * 2.3 + seed)) * 0.6 - 0.3;
  float radius = 0.12 + 0.18 * seed;
  vec2 d = local - centre;
  float inside = 1.0 - smoothstep(radius * 0.8, radius, length(d));
  return uv - d / grid * 0.8 * inside * step(0.35, seed);
}

vec3 Heat(float t) {
  vec3 cold = vec3(0.05, 0.0, 0.35), mid = vec3(0.85, 0.1, 0.35), hot = vec3(1.0, 0.95, 0.2);
  return t < 0.5 ? mix(cold, mid, t * 2.0) : mix(mid, hot, t * 2.0 - 1.0);
}

void main() {
  vec2 uv = vUv;
#ifdef WITH_GLITCH
  float glitch = uWeights[GLITCH];
  float tick = floor(uTime * 18.0);
  float band = floor(uv.y * 30.0);
  float r = Hash(vec2(band, tick));
  if (r > 0.75) uv.x += (Hash(vec2(tick, band)) - 0.5) * 0.15 * glitch;
#endif
#ifdef WITH_RAIN
  uv = mix(uv, RainDrops(uv), uWeights[RAIN]);
#endif
  vec3 c = Scene(uv);
#ifdef WITH_GLITCH
  float split = 0.012 * glitch;
  c.r = Scene(uv + vec2(split, 0.0)).r;
  c.b = Scene(uv - vec2(split, 0.0)).b;
#endif
  float luma = Luma(c);
  float vignette = 1.0 - smoothstep(0.45, 0.85, length(vUv - 0.5));
  float grain = Hash(vUv * uResolution + fract(uTime) * 100.0) - 0.5;

  vec3 night = vec3(0.15, 1.0, 0.25) * clamp(luma * 1.4 + 0.05 + grain * 0.1, 0.0, 1.0) * (0.35 + 0.65 * vignette);
  c = mix(c, night, uWeights[NIGHT]);
  c = mix(c, Heat(clamp(luma * 1.3, 0.0, 1.0)), uWeights[THERMAL]);
  c = mix(c, vec3(clamp(luma * 1.6, 0.0, 1.0), luma * 0.45, luma * 0.6), uWeights[INFRARED]);
  c = mix(c, vec3(Luma(c)), uWeights[GRAY]);
  c = mix(c, c * uColors[TINT].rgb, uWeights[TINT]);
  c = mix(c, 1.0 - c, uWeights[INVERT]);

  float edge = smoothstep(0.15, 0.75, length(vUv - 0.5) * 1.2);
  c = mix(c, uColors[HIT].rgb, uWeights[HIT] * (0.35 + 0.65 * edge));
  float border = min(min(vUv.x, 1.0 - vUv.x), min(vUv.y, 1.0 - vUv.y));
  float reach = max(uAmounts[BLOOD], 0.001);
  c = mix(c, uColors[BLOOD].rgb, uWeights[BLOOD] * (1.0 - smoothstep(0.0, reach * 2.0, border)) * 0.85);

  if (uWeights[SCOPE] > 0.0) {
    vec2 px = (vUv - 0.5) * uResolution;
    float radius = max(uAmounts[SCOPE], 0.05) * min(uResolution.x, uResolution.y);
    float d = length(px);
    vec3 scoped = c * (1.0 - smoothstep(radius * 0.85, radius, d) * 0.6);
    if (d > radius) scoped = vec3(0.0);
    if ((abs(px.x) < 1.0 || abs(px.y) < 1.0) && d < radius) scoped = vec3(0.0);
    c = mix(c, scoped, uWeights[SCOPE]);
  }
  c = mix(c, uColors[FADE].rgb, uWeights[FADE]);
  float bar = uAmounts[BARS] * uWeights[BARS];
  if (vUv.y < bar || vUv.y > 1.0 - bar) c = uColors[BARS].rgb;
  oColor = vec4(c, 1.0);
}
#endif
)";
  return source.c_str();
}

// Positions arrive already in clip space, so no matrix is applied. The slot is flat, which takes
// it from one vertex without interpolation; the vertices of a quad should all carry the same
// value.
const char* BuiltinShaders::UiVertex() {
  return R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
out vec2 vUv;
out vec4 vColor;
flat out float vSlot;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSlot = aSlot;
  gl_Position = aClip;
}
)";
}

// The slot lets quads with up to four different textures share a draw. Comparing against half
// steps tolerates small float errors: 2.0 falls below 2.5 and picks uTexture2, and anything from
// 2.5 up picks uTexture3.
const char* BuiltinShaders::UiFragment() {
  return R"(
in vec2 vUv;
in vec4 vColor;
flat in float vSlot;
uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
uniform sampler2D uTexture3;
out vec4 oColor;
void main() {
  // Samplers cannot be indexed by a varying here; gradients taken outside the branches keep
  // filtering right where neighbouring pixels pick other textures.
  vec2 dx = dFdx(vUv), dy = dFdy(vUv);
  vec4 t;
  if (vSlot < 0.5) t = textureGrad(uTexture0, vUv, dx, dy);
  else if (vSlot < 1.5) t = textureGrad(uTexture1, vUv, dx, dy);
  else if (vSlot < 2.5) t = textureGrad(uTexture2, vUv, dx, dy);
  else t = textureGrad(uTexture3, vUv, dx, dy);
  oColor = vColor * t;
}
)";
}

}  // namespace engine
