/*
 * Moves an upright capsule by sweeping it through the physics world instead of simulating forces.
 * Move first brings the Bullet object in line with the transform, lets Depenetrate push the
 * starting centre out of overlaps, then has Slide sweep up, across and down. These helpers work on
 * a capsule centre held in a local variable; the transform changes once, at the end, and the
 * Bullet object is synced to it again. The flags and velocity of the move are kept for the
 * getters.
 */
#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweepCallback.h"

namespace engine {

namespace {
// Sweeps stop this far short of a surface so the next sweep does not start touching it.
constexpr float kContactOffset = 0.005f;
// Limits both the push-out rounds in Depenetrate and the horizontal sweeps in Slide.
constexpr int kSlideIterations = 4;
constexpr float kMinMove = 1e-5f;
const Vector3 kUp(0, 1, 0);
}  // namespace

void CharacterController::Depenetrate(Vector3& centre) {
  // Deepest contact first, a few rounds: pushing out of one surface may settle the others.
  struct Deepest : btCollisionWorld::ContactResultCallback {
    Deepest(const btCollisionObject* self, const QueryFilter& filter) : Self(self), Filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return Filter.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      const bool selfIsA = a->getCollisionObject() == Self;
      const btCollisionObjectWrapper* other = selfIsA ? b : a;
      if (cp.getDistance() >= Depth || !Filter.Accept(other->getCollisionObject(), other->m_index)) return 0;
      Depth = cp.getDistance();
      // Bullet's normal points from B toward A.
      Push = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
      return 0;
    }
    const btCollisionObject* Self;
    QueryFilter Filter;
    // Penetration is a negative distance, so starting here ignores overlaps up to 0.005 m deep,
    // and each accepted contact must be deeper than the last.
    btScalar Depth = -kContactOffset;
    btVector3 Push{0, 0, 0};
  };
  btCollisionObject* self = BulletObject();
  PhysicsWorld& world = World();
  const QueryFilter filter{world.CollisionMask(gameObject()->Layer), QueryTriggerInteraction::Ignore, self, true};
  // contactTest reads the pose from the object itself, so the object is moved to each trial centre
  // and put back afterwards.
  const btTransform placed = self->getWorldTransform();
  for (int round = 0; round < kSlideIterations; ++round) {
    self->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    Deepest deepest(self, filter);
    world.Bullet().contactTest(self, deepest);
    if (deepest.Depth >= -kContactOffset) break;
    // An overlap of 0.02 m moves the centre 0.025 m, which leaves the contact offset as a gap.
    centre += engine::FromBullet(deepest.Push) * (-deepest.Depth + kContactOffset);
  }
  self->setWorldTransform(placed);  // the move places it for real
}

// Zero passes, so a step offset or skin width can be switched off; a refused value leaves the
// field untouched.
bool CharacterController::SetPositive(float value, float& field, const char* what) {
  if (!std::isfinite(value) || value < 0) {
    Warn(std::string("CharacterController ") + what + " must be finite and not negative");
    return false;
  }
  field = value;
  return true;
}

void CharacterController::SetHeight(float height) {
  if (SetPositive(height, _height, "height")) ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  if (radius > 0 && SetPositive(radius, _radius, "radius")) ShapeChanged();
}

void CharacterController::SetStepOffset(float metres) { SetPositive(metres, _stepOffset, "step offset"); }

void CharacterController::SetSlopeLimit(float degrees) {
  // A limit above 90 becomes 90, while NaN and negative values come through min unchanged and are
  // refused.
  SetPositive(std::min(degrees, 90.0f), _slopeLimit, "slope limit");
}

void CharacterController::SetSkinWidth(float metres) { SetPositive(metres, _skinWidth, "skin width"); }

void CharacterController::ShapePose(Vector3& position, Quaternion& rotation) const {
  position = transform()->TransformPoint(Centre());
  rotation = Mathf::Identity();
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vector3& scale) {
  // The section must stay round, so the wider of x and z counts. Default sizes at scale (1, 2, 1)
  // give radius 0.5 and cylinder 3.
  const float radius = _radius * std::max(scale.x, scale.z);
  const float cylinder = std::max(0.0f, _height * scale.y - 2 * radius);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

CharacterController::SweepResult CharacterController::Sweep(Vector3& centre, const Vector3& direction, float length,
                                                            float lookahead) {
  if (length + lookahead < kMinMove) return {};
  auto* shape = static_cast<btConvexShape*>(Shape());
  PhysicsWorld& world = World();
  QueryFilter filter{world.CollisionMask(gameObject()->Layer), QueryTriggerInteraction::Ignore, BulletObject(), true};
  SweepCallback sweep(ToBullet(direction), filter);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(centre));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(centre + direction * (length + lookahead)));
  world.Bullet().convexSweepTest(shape, from, to, sweep);
  if (!sweep.Hit) {
    centre += direction * length;
    return {};
  }
  // The hit fraction covers length and lookahead together. With length 0.1, lookahead 0.08 and
  // fraction 0.5, the distance is 0.09 and the centre advances 0.085. The clamp keeps it from
  // backing away from a close surface or entering the lookahead.
  const float distance = sweep.m_closestHitFraction * (length + lookahead);
  centre += direction * std::clamp(distance - kContactOffset, 0.0f, length);
  return {true, engine::FromBullet(sweep.Normal), distance};
}

Vector3 CharacterController::Slide(Vector3 centre, const Vector3& motion, float stepUp, CollisionFlags& flags,
                                   Vector3& groundNormal) {
  const float cosSlope = std::cos(_slopeLimit * Mathf::Deg2Rad);
  const float rise = std::max(motion.y, 0.0f);
  const Vector3 horizontal(motion.x, 0, motion.z);

  // Up: the step height first, so a low step is passed over rather than hit.
  const float startY = centre.y;
  const SweepResult up = Sweep(centre, kUp, stepUp + rise);
  const float risen = centre.y - startY;
  // A ceiling counts as touched only when it cuts into the motion's own rise, not when it merely
  // shortens the step raise.
  if (up.Hit && rise > 0 && risen < rise - kContactOffset) flags |= CollisionFlags::Above;
  // The part of the climb owed to the step, which the down sweep must take back.
  const float stepRaised = std::max(0.0f, risen - rise);

  // Across: collide and slide, walls and too-steep slopes acting as vertical planes.
  Vector3 remaining = horizontal;
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
    const Vector3 before = centre;
    const float length = glm::length(remaining);
    const SweepResult hit = Sweep(centre, remaining / length, length);
    if (!hit.Hit) break;
    // Keeps the share of the motion not yet travelled: 0.3 m covered of 1 m leaves 0.7 of it.
    Vector3 left = remaining * (1 - std::min(1.0f, glm::length(centre - before) / length));
    Vector3 n = hit.Normal;
    if (n.y < cosSlope) {
      flags |= n.y < -0.1f ? CollisionFlags::Above : CollisionFlags::Sides;
      // Flattening the normal stops a steep slope from turning horizontal motion into a climb. The
      // length test avoids normalizing a vector close to zero.
      if (n.y > -0.1f && glm::length(Vector3(n.x, 0, n.z)) > 1e-4f) n = glm::normalize(Vector3(n.x, 0, n.z));
    }
    // Removes the part that runs into the surface: (1, 0, 0) against normal (-0.6, 0, 0.8) becomes
    // (0.64, 0, 0.48).
    left -= glm::dot(left, n) * n;
    if (glm::dot(left, horizontal) <= 0) break;  // sliding must never turn back
    remaining = left;
  }

  // Down: undo the step height and fall; ground within the skin width counts as touched.
  const float fall = stepRaised + std::max(-motion.y, 0.0f);
  const Vector3 beforeDown = centre;
  const SweepResult down = Sweep(centre, -kUp, fall, _skinWidth);
  if (down.Hit && motion.y <= 0 && down.Normal.y > 0) {
    // Sweep stops at the fall length, so the landing is measured again from beforeDown. With no
    // fall and ground 0.05 m below, the capsule is still lowered 0.045 m and stays on the ground.
    centre = beforeDown - kUp * std::max(0.0f, down.Distance - kContactOffset);
    flags |= CollisionFlags::Below;
    groundNormal = down.Normal;
  }
  return centre;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!IsActiveAndEnabled() || !BulletObject()) {
    Warn("CharacterController.Move called on a disabled controller; not moved");
    return CollisionFlags::None;
  }
  if (!Mathf::IsFinite(motion)) {
    Warn("CharacterController.Move: motion is not finite; not moved");
    return CollisionFlags::None;
  }
  World().Sync();
  SyncStandalone();  // a teleport since the last step counts from here
  const Vector3 start = transform()->TransformPoint(Centre());
  Vector3 from = start;
  Depenetrate(from);
  const bool walking = glm::length(Vector3(motion.x, 0, motion.z)) > kMinMove;
  CollisionFlags flags = CollisionFlags::None;
  Vector3 ground(0, 1, 0);
  Vector3 end = Slide(from, motion, walking ? _stepOffset : 0, flags, ground);
  // Stepping must not carry the capsule up ground too steep to walk.
  if (walking && _stepOffset > 0 && ground.y < std::cos(_slopeLimit * Mathf::Deg2Rad) && end.y > start.y + 1e-4f) {
    // Slide only adds to the flags, so those of the discarded pass are cleared before retrying
    // from the same centre.
    flags = CollisionFlags::None;
    end = Slide(from, motion, 0, flags, ground);
  }
  // Both ends are capsule centres, which Centre() may set apart from the transform's position, so
  // only their difference is applied.
  transform()->SetPosition(transform()->Position() + (end - start));
  SyncStandalone();
  const float dt = GetTime().DeltaTime();
  // Measured from start, so a push out of an overlap counts as motion too.
  _velocity = dt > 0 ? (end - start) / dt : Vector3(0);
  _flags = flags;
  return flags;
}

}  // namespace engine
