#include "engine/render/BuiltinShaders.h"

namespace engine {

const char* BuiltinShaders::LitVertex() {
  return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iModel) * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aTint * iColor;
  vLightPos = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";
}

const char* BuiltinShaders::LitFragment() {
  return R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform int uHasTexture;
uniform int uUnlit;
uniform int uShadows;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
uniform vec3 uFogColor;
out vec4 oColor;

float Lit() {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // The comparison sampler filters four depth tests in one fetch.
  return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}

float FogAmount() {
  float d = length(vWorld - uCameraPosition);
  if (uFog.x == 1.0) return clamp((d - uFog.z) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0);
  if (uFog.x == 2.0) return 1.0 - exp(-uFog.y * d);
  return 0.0;
}

void main() {
  vec4 base = vColor;
  if (uHasTexture != 0) base *= texture(uTexture, vUv);
  if (uUnlit != 0) {
    oColor = base;
    return;
  }
  float sun = max(dot(normalize(vNormal), -uSunDirection), 0.0) * Lit();
  vec3 c = base.rgb * (uAmbient + uSunColor * sun);
  oColor = vec4(mix(c, uFogColor, FogAmount()), base.a);
}
)";
}

const char* BuiltinShaders::ShadowVertex() {
  return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * iModel * vec4(aPosition, 1.0); }
)";
}

const char* BuiltinShaders::ShadowFragment() {
  return R"(
void main() {}
)";
}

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

const char* BuiltinShaders::SkyFragment() {
  return R"(
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 oColor;
void main() {
  float up = normalize(vDirection).y;
  oColor = vec4(mix(uSkyHorizon, uSkyTop, clamp(up, 0.0, 1.0)), 1.0);
}
)";
}

const char* BuiltinShaders::EffectsFragment() {
  return R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uResolution;
uniform float uTime;
uniform float uWeights[13];
uniform vec4 uColors[13];
uniform float uAmounts[13];
out vec4 oColor;

const int GLITCH = 0, RAIN = 1, NIGHT = 2, THERMAL = 3, INFRARED = 4, GRAY = 5, TINT = 6, INVERT = 7,
          HIT = 8, BLOOD = 9, SCOPE = 10, FADE = 11, BARS = 12;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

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
  float glitch = uWeights[GLITCH];
  if (glitch > 0.0) {
    float tick = floor(uTime * 18.0);
    float band = floor(uv.y * 30.0);
    float r = Hash(vec2(band, tick));
    if (r > 0.75) uv.x += (Hash(vec2(tick, band)) - 0.5) * 0.15 * glitch;
  }
  if (uWeights[RAIN] > 0.0) uv = mix(uv, RainDrops(uv), uWeights[RAIN]);
  vec3 c = texture(uScene, uv).rgb;
  if (glitch > 0.0) {
    float split = 0.012 * glitch;
    c.r = texture(uScene, uv + vec2(split, 0.0)).r;
    c.b = texture(uScene, uv - vec2(split, 0.0)).b;
  }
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
)";
}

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
