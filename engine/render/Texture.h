#pragma once
// An RGBA texture: a CPU copy of its pixels and a GPU copy made on first use (and again after a lost context).
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
/// Nearest texel; bilinear without mip levels (for pictures drawn texel for pixel, like text at
/// its pixel size); trilinear between mip levels; trilinear plus anisotropic samples along grazing
/// views (the default: ground and walls stay sharp without shimmering; pictures that always face
/// the screen need not pay for it).
enum class TextureFilter { Nearest, Bilinear, Linear, Anisotropic };

class Texture {
 public:
  /// A texture of `pixels` (Width × Height × 4 bytes, row 0 at the top).
  explicit Texture(PixelBuffer pixels, TextureWrap wrap = TextureWrap::Repeat,
                   TextureFilter filter = TextureFilter::Anisotropic);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// A texture of `pixels`; logs an error and returns null for an empty buffer.
  static std::shared_ptr<Texture> FromPixels(PixelBuffer pixels);
  /// A texture read from a PNG file; logs an error naming the file and returns null if it cannot be read.
  static std::shared_ptr<Texture> FromFile(const std::string& path);

  /// Size in texels.
  int Width() const { return _pixels.Width; }
  int Height() const { return _pixels.Height; }
  /// The CPU copy.
  const PixelBuffer& Pixels() const { return _pixels; }
  /// Replaces the pixels; the GPU copy follows on next use.
  void SetPixels(PixelBuffer pixels);
  /// The CPU copy to change in place; the GPU copy follows on next use.
  PixelBuffer& EditPixels() {
    _dirty = true;
    return _pixels;
  }
  /// Whether coordinates past 0..1 repeat or clamp.
  TextureWrap Wrap() const { return _wrap; }

  /// Renderer use: the GL name, uploading first if needed. Needs a current context.
  unsigned GpuHandle();
  /// Renderer use: samples per texel taken along grazing views of anisotropic textures (1 is plain
  /// trilinear), within what the driver offers (trilinear alone on a software rasteriser, where
  /// anisotropy costs many times a frame); textures follow on their next use.
  static void SetAnisotropy(int samples) { _anisotropy = samples; }

 private:
  void ApplyAnisotropy();

  PixelBuffer _pixels;
  TextureWrap _wrap;
  TextureFilter _filter;
  unsigned _handle = 0;
  int _generation = 0;
  bool _dirty = true;
  int _appliedAnisotropy = 0;
  static inline int _anisotropy = 1;
};

}  // namespace engine
