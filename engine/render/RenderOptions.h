#pragma once
// How much work the renderer spends on a frame: a plain record a graphics-settings screen fills.
// The renderer reads it every frame, so a change shows on the next one.
namespace engine {

enum class AntiAliasing {
  Off,
  /// An edge-smoothing pass over the finished picture.
  PostProcess,
  /// Four samples per pixel where the context offers them, else PostProcess.
  Msaa4,
};

struct RenderOptions {
  AntiAliasing EdgeSmoothing = AntiAliasing::Msaa4;
  /// Sun shadows, and their map's size in texels a side.
  bool Shadows = true;
  int ShadowMapSize = 2048;
  /// Shadows reach this far from the camera (world units); the map is fitted to the view up to here.
  float ShadowDistance = 60.0f;
  /// Several filtered shadow-map taps per pixel for soft edges; off takes one.
  bool SoftShadows = true;
  /// Bright pixels glow into their surroundings.
  bool Bloom = true;
  /// Filmic tone map and the scene's colour grade; off shows the lit colours as they are.
  bool ToneMapping = true;
  /// Anisotropic filtering of mip-mapped textures (1 is plain trilinear).
  int Anisotropy = 8;
  /// The scene is drawn at this fraction of the screen's width and height (0.25..1) and stretched
  /// over it; the UI is drawn at the screen's own size, so its text stays sharp.
  float RenderScale = 1.0f;

  /// Everything on: the desktop default.
  static RenderOptions High() { return {}; }
  /// For slow machines: no multisampling, a small single-tap shadow map, no bloom.
  static RenderOptions Low() {
    RenderOptions o;
    o.EdgeSmoothing = AntiAliasing::PostProcess;
    o.ShadowMapSize = 1024;
    o.ShadowDistance = 40.0f;
    o.SoftShadows = false;
    o.Bloom = false;
    o.Anisotropy = 2;
    return o;
  }
  /// The game's low preset for a phone: no sun shadows, and the scene at three quarters of the
  /// screen each way, which still looks sharp on a phone's dense screen for little more than half
  /// the fill.
  static RenderOptions Phone() {
    RenderOptions o = Low();
    o.Shadows = false;
    o.RenderScale = 0.75f;
    return o;
  }
};

}  // namespace engine
