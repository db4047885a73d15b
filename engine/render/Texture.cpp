#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/GpuGeneration.h"

namespace engine {

Texture::Texture(PixelBuffer pixels, TextureWrap wrap, TextureFilter filter)
    : _pixels(std::move(pixels)), _wrap(wrap), _filter(filter) {}

Texture::~Texture() {
  // A name from a lost context went with it.
  if (_handle && _generation == GpuGeneration::Current()) glDeleteTextures(1, &_handle);
}

std::shared_ptr<Texture> Texture::FromPixels(PixelBuffer pixels) {
  if (pixels.Empty() || pixels.Pixels.size() != std::size_t(pixels.Width) * pixels.Height * 4) {
    Log::Error("render", "texture pixels must be width × height × 4 bytes of RGBA");
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  PixelBuffer pixels = PixelBuffer::LoadImageFile(path);
  if (pixels.Empty()) return nullptr;
  return std::make_shared<Texture>(std::move(pixels));
}

void Texture::SetPixels(PixelBuffer pixels) {
  _pixels = std::move(pixels);
  _dirty = true;
}

unsigned Texture::GpuHandle() {
  if (_generation != GpuGeneration::Current()) {
    _handle = 0;
    _dirty = true;
  }
  if (!_dirty) return _handle;
  if (!_handle) glGenTextures(1, &_handle);
  _generation = GpuGeneration::Current();
  glBindTexture(GL_TEXTURE_2D, _handle);
  // Row 0 of the buffer is the top of the picture; GL's v = 0 is the bottom, so flip.
  const std::size_t row = std::size_t(_pixels.Width) * 4;
  std::vector<std::uint8_t> flipped(_pixels.Pixels.size());
  for (int y = 0; y < _pixels.Height; ++y)
    std::copy_n(&_pixels.Pixels[row * y], row, &flipped[row * (_pixels.Height - 1 - y)]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _pixels.Width, _pixels.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool linear = _filter == TextureFilter::Linear;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  if (linear) glGenerateMipmap(GL_TEXTURE_2D);
  _dirty = false;
  return _handle;
}

}  // namespace engine
