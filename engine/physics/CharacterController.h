#pragma once
// A capsule moved by game code with collide-and-slide; other bodies and queries see it as a collider.
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

/// Always upright (capsule along world Y). Setting the transform teleports it.
class CharacterController : public Collider {
 public:
  /// Total capsule height, local metres (default 2); never less than 2·radius.
  float Height() const { return _height; }
  void SetHeight(float height);
  /// Local metres (default 0.5).
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  /// Tallest step climbed while walking, metres (default 0.3).
  float StepOffset() const { return _stepOffset; }
  void SetStepOffset(float metres);
  /// Steepest walkable slope, degrees (default 45); steeper ground blocks like a wall.
  float SlopeLimit() const { return _slopeLimit; }
  void SetSlopeLimit(float degrees);
  /// Ground this close below still counts as touched, metres (default 0.08).
  float SkinWidth() const { return _skinWidth; }
  void SetSkinWidth(float metres);
  /// When off, bodies and other controllers pass through this one (rays and triggers still see it).
  bool DetectCollisions() const { return _detectCollisions; }
  void SetDetectCollisions(bool detect) { _detectCollisions = detect; }

  /// Moves by `motion` (world metres) sliding along what it touches, climbing steps up to the
  /// step offset; returns which sides touched. A disabled controller does not move.
  CollisionFlags Move(const Vector3& motion);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
  /// Flags of the last move.
  CollisionFlags Flags() const { return _flags; }
  /// Actual motion of the last move divided by its frame time, m/s.
  Vector3 Velocity() const { return _velocity; }

  /// The capsule stands upright whatever the object's rotation.
  void ShapePose(Vector3& position, Quaternion& rotation) const override;
  bool IsController() const override { return true; }
  bool BlocksOthers() const override { return _detectCollisions; }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;

 private:
  struct SweepResult {
    bool Hit = false;
    Vector3 Normal{0};
    float Distance = 0;  // metres to the hit along the sweep
  };
  /// Moves `centre` up to `length` metres along the unit `direction` until something is hit;
  /// looks `lookahead` metres further for the hit without moving there.
  SweepResult Sweep(Vector3& centre, const Vector3& direction, float length, float lookahead = 0);
  /// One collide-and-slide pass from `centre`; returns the end centre and adds to `flags`.
  Vector3 Slide(Vector3 centre, const Vector3& motion, float stepUp, CollisionFlags& flags, Vector3& groundNormal);
  /// Pushes `centre` out of solid colliders it starts inside (a teleport, a body pushed in).
  void Depenetrate(Vector3& centre);
  bool SetPositive(float value, float& field, const char* what);

  float _height = 2.0f;
  float _radius = 0.5f;
  float _stepOffset = 0.3f;
  float _slopeLimit = 45.0f;
  float _skinWidth = 0.08f;
  bool _detectCollisions = true;
  CollisionFlags _flags = CollisionFlags::None;
  Vector3 _velocity{0};
};

}  // namespace engine
