#pragma once
// The sun's depth picture over the part of the view that shadows reach.
#include "engine/core/Math.h"

namespace engine {

class ShadowMap {
 public:
  /// `size` texels square.
  explicit ShadowMap(int size = 2048) : _size(size) {}
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Changes the size; storage is remade on next Begin.
  void SetSize(int size);
  int Size() const { return _size; }
  /// The sphere holding a camera's view from its near plane to `distance` ahead: the camera at
  /// `position` looking along `forward`, `fovDegrees` vertically at `aspect`.
  static std::pair<Vector3, float> ViewSphere(const Vector3& position, const Vector3& forward, float fovDegrees,
                                              float aspect, float nearClip, float distance);
  /// Aims the sun's view along `sunDirection` so the map covers the sphere at `centre` of `radius`
  /// (and casters up to `reach` behind it toward the sun), and binds the depth target, cleared.
  void Begin(const Vector3& sunDirection, const Vector3& centre, float radius, float reach = 100.0f);
  /// World to the sun's clip space (last Begin).
  const Matrix4& LightViewProj() const { return _lightViewProj; }
  /// One texel in the map's texture coordinates.
  float Texel() const { return 1.0f / float(_size); }
  /// The depth texture's GL name.
  unsigned DepthTexture() const { return _depth; }

 private:
  void Ensure();
  void Release();

  int _size;
  unsigned _framebuffer = 0, _depth = 0;
  int _generation = 0;
  Matrix4 _lightViewProj{1};
};

}  // namespace engine
