#pragma once
// The sun's depth picture around the view, for simple shadows.
#include "engine/core/Math.h"

namespace engine {

class ShadowMap {
 public:
  /// `size` pixels square; `extent` world units covered on each side of the focus point.
  explicit ShadowMap(int size = 512, float extent = 25.0f) : _size(size), _extent(extent) {}
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Aims the sun's view along `sunDirection` at `focus` and binds the depth target, cleared.
  void Begin(const Vector3& sunDirection, const Vector3& focus);
  /// World to the sun's clip space (last Begin).
  const Matrix4& LightViewProj() const { return _lightViewProj; }
  /// The depth texture's GL name.
  unsigned DepthTexture() const { return _depth; }

 private:
  void Ensure();

  int _size;
  float _extent;
  unsigned _framebuffer = 0, _depth = 0;
  int _generation = 0;
  Matrix4 _lightViewProj{1};
};

}  // namespace engine
