/*
 * Keeps an off-screen GL framebuffer whose storage is made late and remade when it no longer fits.
 * The setters release the storage if a value really changes; Ensure, called by whatever needs GL
 * names, makes it again through Make. A generation number tells whether the names still belong to
 * the current context. A multisampled target has a colour renderbuffer, a plain one a texture.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/GpuGeneration.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, TargetFormat format, int samples)
    : _width(std::max(1, width)), _height(std::max(1, height)), _format(format), _askedSamples(std::max(1, samples)) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Callers may pass the same size every frame, as the renderer does, without losing the storage.
  if (width == _width && height == _height) return;
  Release();
  _width = width;
  _height = height;
}

void RenderTexture::SetSamples(int samples) {
  samples = std::max(1, samples);
  if (samples == _askedSamples) return;
  Release();
  _askedSamples = samples;
}

void RenderTexture::SetFormat(TargetFormat format) {
  if (format == _format) return;
  Release();
  _format = format;
}

int RenderTexture::Samples() {
  Ensure();
  return _samples;
}

void RenderTexture::Release() {
  // Names from a lost context went with it.
  if (_framebuffer && _generation == GpuGeneration::Current()) {
    glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    const unsigned buffers[2] = {_colorBuffer, _depth};
    // A multisampled target has no _color and a plain one no _colorBuffer; GL ignores a zero name
    // here.
    glDeleteRenderbuffers(2, buffers);
  }
  _framebuffer = _color = _colorBuffer = _depth = 0;
}

// Builds the storage at the present size and leaves the new framebuffer bound; returns false if
// the driver rejects the combination.
bool RenderTexture::Make(bool halfFloat) {
  const GLenum internal = halfFloat ? GL_RGBA16F : GL_RGBA8;
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  _samples = std::clamp(_askedSamples, 1, std::max(1, int(maxSamples)));
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (_samples > 1) {
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, internal, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
  } else {
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, _width, _height, 0, GL_RGBA, halfFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  }
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  // Depth must have the colour's sample count or the framebuffer is incomplete; 0 samples means
  // ordinary storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, GL_DEPTH24_STENCIL8, _width, _height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTexture::Ensure() {
  // Names from an older generation are forgotten, not deleted, because the same numbers may now
  // belong to other objects.
  if (_generation != GpuGeneration::Current()) _framebuffer = _color = _colorBuffer = _depth = 0;
  if (_framebuffer) return;
  _generation = GpuGeneration::Current();
  // A GLES 3.0 driver need not draw into half floats: fall back to 8 bits rather than draw nothing.
  if (Make(_format == TargetFormat::Rgba16F) || _format == TargetFormat::Rgba8) return;
  // The generation already matches, so this really deletes the rejected half-float objects before
  // the 8-bit try.
  Release();
  _generation = GpuGeneration::Current();
  Make(false);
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

void RenderTexture::ResolveInto(RenderTexture& into) {
  // Both made before binding: making one binds it.
  const unsigned from = Framebuffer(), to = into.Framebuffer();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // GL wants equal rectangles when it resolves samples, so both targets must have one size.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, into._width, into._height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needs a plain target, because GL refuses to read pixels from a multisampled framebuffer; resolve
// first.
PixelBuffer RenderTexture::ReadPixels() {
  Ensure();
  PixelBuffer out(_width, _height);
  std::vector<std::uint8_t> raw(out.Pixels.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL's row 0 is the bottom.
  const std::size_t row = std::size_t(_width) * 4;
  // With a height of 3, GL's row 0 lands in row 2 and row 2 in row 0.
  for (int y = 0; y < _height; ++y) std::copy_n(&raw[row * y], row, &out.Pixels[row * (_height - 1 - y)]);
  return out;
}

}  // namespace engine
