#include "engine/render/ShadowMap.h"

#include <epoxy/gl.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GpuGeneration.h"

namespace engine {

ShadowMap::~ShadowMap() {
  if (_framebuffer && _generation == GpuGeneration::Current()) {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_depth);
  }
}

void ShadowMap::Ensure() {
  if (_generation != GpuGeneration::Current()) _framebuffer = _depth = 0;
  if (_framebuffer) return;
  _generation = GpuGeneration::Current();
  glGenTextures(1, &_depth);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _size, _size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  glDrawBuffers(0, nullptr);
  glReadBuffer(GL_NONE);
}

void ShadowMap::Begin(const Vector3& sunDirection, const Vector3& focus) {
  Ensure();
  const Vector3 dir = glm::normalize(sunDirection);
  // Snap the focus to whole shadow texels so shadow edges do not crawl as the view moves.
  const float texel = 2 * _extent / _size;
  const Vector3 snapped = glm::floor(focus / texel) * texel;
  const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  const Matrix4 view = glm::lookAt(snapped - dir * (_extent * 2), snapped, up);
  const Matrix4 projection = glm::ortho(-_extent, _extent, -_extent, _extent, 0.1f, _extent * 4);
  _lightViewProj = projection * view;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
