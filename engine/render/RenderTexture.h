#pragma once
// An off-screen colour + depth target a camera can draw into (the minimap's radar picture, the
// renderer's own scene and post-processing pictures).
#include "engine/render/PixelBuffer.h"

namespace engine {

/// Colour storage of a target: 8 bits a channel, or half floats that keep light brighter than white
/// (8 bits where the driver cannot draw into half floats).
enum class TargetFormat { Rgba8, Rgba16F };

class RenderTexture {
 public:
  /// A target of `width` × `height` pixels (each at least 1); GPU storage is made on first use.
  /// With `samples` above 1 it is multisampled (clamped to what the driver offers): drawn into,
  /// then resolved into a plain target; it has no colour texture of its own.
  RenderTexture(int width, int height, TargetFormat format = TargetFormat::Rgba8, int samples = 1);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Changes the size; storage is remade on next use.
  void Resize(int width, int height);
  /// Asks for another sample count (1 is plain); storage is remade on next use.
  void SetSamples(int samples);
  /// Changes the colour storage; remade on next use.
  void SetFormat(TargetFormat format);
  /// Samples per pixel as made (after the driver's limit); needs a current context.
  int Samples();
  /// The pixels last drawn, row 0 at the top. Needs a current context.
  PixelBuffer ReadPixels();
  /// Copies the colour into `into` (same size), averaging the samples of a multisampled target.
  void ResolveInto(RenderTexture& into);

  /// Renderer use: binds the framebuffer for drawing (making it if needed).
  void BindForDrawing();
  /// Renderer use: the framebuffer's GL name (making it if needed).
  unsigned Framebuffer();
  /// Renderer use: the colour texture's GL name (making it if needed); 0 when multisampled.
  unsigned ColorTexture();

 private:
  void Ensure();
  bool Make(bool halfFloat);
  void Release();

  int _width, _height;
  TargetFormat _format;
  int _askedSamples, _samples = 1;
  unsigned _framebuffer = 0, _color = 0, _colorBuffer = 0, _depth = 0;
  int _generation = 0;
};

}  // namespace engine
