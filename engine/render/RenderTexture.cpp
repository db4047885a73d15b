#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/GpuGeneration.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == _width && height == _height) return;
  Release();
  _width = width;
  _height = height;
}

void RenderTexture::Release() {
  // Names from a lost context went with it.
  if (_framebuffer && _generation == GpuGeneration::Current()) {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
  }
  _framebuffer = _color = _depth = 0;
}

void RenderTexture::Ensure() {
  if (_generation != GpuGeneration::Current()) _framebuffer = _color = _depth = 0;
  if (_framebuffer) return;
  _generation = GpuGeneration::Current();
  glGenTextures(1, &_color);
  glBindTexture(GL_TEXTURE_2D, _color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void RenderTexture::BindForDrawing() {
  Ensure();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _width, _height);
}

unsigned RenderTexture::Framebuffer() {
  Ensure();
  return _framebuffer;
}

unsigned RenderTexture::ColorTexture() {
  Ensure();
  return _color;
}

PixelBuffer RenderTexture::ReadPixels() {
  Ensure();
  PixelBuffer out(_width, _height);
  std::vector<std::uint8_t> raw(out.Pixels.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL's row 0 is the bottom.
  const std::size_t row = std::size_t(_width) * 4;
  for (int y = 0; y < _height; ++y) std::copy_n(&raw[row * y], row, &out.Pixels[row * (_height - 1 - y)]);
  return out;
}

}  // namespace engine
