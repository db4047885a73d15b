#pragma once
// Sources of the renderer's own GLSL programs (without the #version line).
namespace engine {

struct BuiltinShaders {
  /// Instanced meshes: sun, ambient, shadow map, fog; per-instance model matrix and colour.
  static const char* LitVertex();
  static const char* LitFragment();
  /// Depth only, from the sun, instanced.
  static const char* ShadowVertex();
  static const char* ShadowFragment();
  /// A full-screen triangle from gl_VertexID, with vUv in 0..1.
  static const char* FullScreenVertex();
  /// The sky gradient by view direction, as a full-screen triangle at the far plane.
  static const char* SkyVertex();
  static const char* SkyFragment();
  /// Every image effect in one pass, each scaled by its weight.
  static const char* EffectsFragment();
  /// UI quads with clip-space corners: colour times texture (white for plain colour, white glyphs with alpha for text).
  static const char* UiVertex();
  static const char* UiFragment();
};

}  // namespace engine
