#pragma once
// Sources of the renderer's own GLSL programs (without the #version line).
namespace engine {

struct BuiltinShaders {
  /// Instanced meshes: sun with filtered shadow-map taps, sky-and-ground ambient darkened by baked
  /// occlusion, a handful of point lights, emission, fog; per-instance model matrix and colour.
  /// The material's features are chosen by defines (TEXTURED, TRIPLANAR, MACRO_VARIATION,
  /// NORMAL_MAP, UNLIT), so each program does only what its surfaces need.
  static const char* LitVertex();
  static const char* LitFragment();
  /// Depth only, from the sun, instanced.
  static const char* ShadowVertex();
  static const char* ShadowFragment();
  /// A full-screen triangle from gl_VertexID, with vUv in 0..1.
  static const char* FullScreenVertex();
  /// The sky by view direction, as a full-screen triangle at the far plane: a gradient with a sun
  /// disc or, with NIGHT defined, a moon and stars; with CLOUDS defined, under a drifting cloud layer.
  static const char* SkyVertex();
  static const char* SkyFragment();
  /// The finishing pass: bloom, tone map and colour grade; with SMOOTH_EDGES defined, edge
  /// smoothing first (for pictures without multisampling); with IMAGE_EFFECTS defined, every image
  /// effect after, each scaled by its weight (a software rasteriser pays for all of them, so a
  /// frame without effects takes the lean program).
  static const char* EffectsFragment();
  /// Bloom: the scene's light above a threshold at a quarter of its size, and a separable blur of it.
  static const char* BrightFragment();
  static const char* BlurFragment();
  /// UI quads with clip-space corners: colour times texture (white for plain colour, white glyphs with alpha for text).
  static const char* UiVertex();
  static const char* UiFragment();
};

}  // namespace engine
