#include "engine/render/ShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GpuGeneration.h"

namespace engine {

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
  if (_framebuffer && _generation == GpuGeneration::Current()) {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_depth);
  }
  _framebuffer = _depth = 0;
}

void ShadowMap::SetSize(int size) {
  size = std::max(16, size);
  if (size == _size) return;
  Release();
  _size = size;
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
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

std::pair<Vector3, float> ShadowMap::ViewSphere(const Vector3& position, const Vector3& forward, float fovDegrees,
                                                float aspect, float nearClip, float distance) {
  // The slice's far corners lie `k` × distance off its axis; the sphere's centre sits on the axis
  // where the near and far corners are equally far (or at the far plane when that is closer).
  const float t = std::tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
  const float k2 = t * t * (1 + aspect * aspect);
  const float n = std::min(nearClip, distance), f = distance;
  const float along = std::min(f, 0.5f * (n + f) * (1 + k2));
  const float radius = std::sqrt((f - along) * (f - along) + f * f * k2);
  return {position + glm::normalize(forward) * along, radius};
}

void ShadowMap::Begin(const Vector3& sunDirection, const Vector3& centre, float radius, float reach) {
  Ensure();
  const Vector3 dir = glm::normalize(sunDirection);
  const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  const Matrix4 view = glm::lookAt(Vector3(0), dir, up);
  // The sphere's radius stays put while the camera turns, and its centre is snapped to whole
  // texels in the sun's view, so shadow edges do not crawl as the view moves.
  const float texel = 2 * radius / float(_size);
  Vector3 c = Vector3(view * Vector4(centre, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  const Matrix4 projection =
      glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, -c.z - radius - reach, -c.z + radius);
  _lightViewProj = projection * view;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
