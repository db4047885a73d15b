#pragma once
// An off-screen colour + depth target a camera can draw into (the minimap's radar picture).
#include "engine/render/PixelBuffer.h"

namespace engine {

class RenderTexture {
 public:
  /// A target of `width` × `height` pixels (each at least 1); GPU storage is made on first use.
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Changes the size; storage is remade on next use.
  void Resize(int width, int height);
  /// The pixels last drawn, row 0 at the top. Needs a current context.
  PixelBuffer ReadPixels();

  /// Renderer use: binds the framebuffer for drawing (making it if needed).
  void BindForDrawing();
  /// Renderer use: the framebuffer's GL name (making it if needed).
  unsigned Framebuffer();
  /// Renderer use: the colour texture's GL name (making it if needed).
  unsigned ColorTexture();

 private:
  void Ensure();
  void Release();

  int _width, _height;
  unsigned _framebuffer = 0, _color = 0, _depth = 0;
  int _generation = 0;
};

}  // namespace engine
