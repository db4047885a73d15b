#pragma once
// A view into the scene: perspective, clearing, draw order and where it draws (screen or texture).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ListPlace.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClear { Sky, SolidColor, DepthOnly };

class Camera : public Behaviour {
 public:
  /// Vertical field of view in degrees.
  float FieldOfView = 60.0f;
  /// Clip distances in world units.
  float NearClip = 0.3f;
  float FarClip = 1000.0f;
  /// What fills the picture before drawing: the scene's sky, BackgroundColor, or nothing (keeps what lower cameras
  /// drew).
  CameraClear ClearFlags = CameraClear::Sky;
  /// The clear colour of SolidColor.
  Color BackgroundColor{0.19f, 0.3f, 0.47f, 1};
  /// Cameras draw in ascending depth; a later screen camera draws over an earlier one.
  int Depth = 0;
  /// Objects on layers outside the mask are not drawn.
  LayerMask CullingMask = LayerMask::Everything();
  /// Null draws to the screen; otherwise into this texture (effects and UI skip it).
  std::shared_ptr<RenderTexture> TargetTexture;
  /// A camera with a target redraws it once every this many frames (1: every frame), starting with
  /// its first; a picture that changes little from frame to frame, such as a map seen from above,
  /// costs a fraction.
  int RedrawInterval = 1;
  /// Objects whose bounds would span fewer pixels than this on the camera's picture are not drawn
  /// (0: all are): on a small picture such as a map seen from above they are specks.
  float MinimumPixelSize = 0;

  /// World to GL view space (the left-handed Z is mirrored here).
  Matrix4 ViewMatrix() const;
  /// GL projection for an `aspect` of width / height.
  Matrix4 ProjectionMatrix(float aspect) const;
  /// A world point in viewport coordinates: x, y in 0..1 from the bottom left, z the distance ahead (negative behind).
  Vector3 WorldToViewportPoint(const Vector3& world, float aspect) const;
  /// Renderer use, once a frame: whether this frame draws the camera (always without a target).
  bool DueToDraw();

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
  int _framesToRedraw = 0;
};

}  // namespace engine
