#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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
    Log::Error("Render", "texture pixels must be width × height × 4 bytes of RGBA");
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

namespace {

// One mip level from the one above: each texel the rounded mean of the 2 × 2 it covers (edges
// repeat on odd sizes).
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& from, int width, int height, int& outWidth,
                                   int& outHeight) {
  outWidth = std::max(1, width / 2);
  outHeight = std::max(1, height / 2);
  std::vector<std::uint8_t> out(std::size_t(outWidth) * outHeight * 4);
  for (int y = 0; y < outHeight; ++y) {
    const std::uint8_t* row0 = &from[std::size_t(std::min(2 * y, height - 1)) * width * 4];
    const std::uint8_t* row1 = &from[std::size_t(std::min(2 * y + 1, height - 1)) * width * 4];
    std::uint8_t* dst = &out[std::size_t(y) * outWidth * 4];
    for (int x = 0; x < outWidth; ++x) {
      const int x0 = std::min(2 * x, width - 1) * 4, x1 = std::min(2 * x + 1, width - 1) * 4;
      for (int c = 0; c < 4; ++c)
        dst[x * 4 + c] = std::uint8_t((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
    }
  }
  return out;
}

bool SoftwareRasteriser() {
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "";
  return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

// The driver's most anisotropic samples, 1 where it has no such filtering. A software rasteriser
// takes its slow path for any anisotropy (a frame many times slower), so it gets trilinear alone.
float MaxAnisotropy() {
  static int generation = 0;
  static float most = 1;
  if (generation != GpuGeneration::Current()) {
    generation = GpuGeneration::Current();
    most = 1;
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") && !SoftwareRasteriser())
      glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  }
  return most;
}

}  // namespace

unsigned Texture::GpuHandle() {
  if (_generation != GpuGeneration::Current()) {
    _handle = 0;
    _dirty = true;
  }
  if (!_dirty) {
    if (_appliedAnisotropy != _anisotropy && _filter == TextureFilter::Anisotropic) ApplyAnisotropy();
    return _handle;
  }
  if (!_handle) glGenTextures(1, &_handle);
  _generation = GpuGeneration::Current();
  glBindTexture(GL_TEXTURE_2D, _handle);
  // Row 0 of the buffer is the top of the picture; GL's v = 0 is the bottom, so flip.
  const std::size_t row = std::size_t(_pixels.Width) * 4;
  std::vector<std::uint8_t> level(_pixels.Pixels.size());
  for (int y = 0; y < _pixels.Height; ++y)
    std::copy_n(&_pixels.Pixels[row * y], row, &level[row * (_pixels.Height - 1 - y)]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _pixels.Width, _pixels.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
  const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool mipmapped = _filter == TextureFilter::Linear || _filter == TextureFilter::Anisotropic;
  const GLint magnify = _filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  // Mipmaps made here rather than by glGenerateMipmap: a software driver renders each level
  // through its draw pipeline, many times slower than averaging bytes.
  if (mipmapped) {
    int width = _pixels.Width, height = _pixels.Height;
    for (int i = 1; width > 1 || height > 1; ++i) {
      level = HalfSize(level, width, height, width, height);
      glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    if (_filter == TextureFilter::Anisotropic) ApplyAnisotropy();
  }
  _dirty = false;
  return _handle;
}

void Texture::ApplyAnisotropy() {
  _appliedAnisotropy = _anisotropy;
  const float most = MaxAnisotropy();
  if (most <= 1) return;
  glBindTexture(GL_TEXTURE_2D, _handle);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(float(_anisotropy), 1.0f, most));
}

}  // namespace engine
