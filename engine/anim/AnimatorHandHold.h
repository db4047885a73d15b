#pragma once
// A hand's hold on a target (a weapon's grip) through an animator's IK, faded on and off over a
// short time instead of switched, so the arm eases between the clip's pose and the grip.
#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/Math.h"

namespace engine {

class Animator;
class Transform;

class AnimatorHandHold {
 public:
  /// Holds with `hand`, fading over `fadeSeconds` (0 switches at once).
  explicit AnimatorHandHold(AvatarIKGoal hand, float fadeSeconds = 0.15f) : _hand(hand), _fade(fadeSeconds) {}

  /// Call from an IK pass: moves the hold toward `hold` by `deltaTime` and sets the goal on
  /// `animator` to the point `offset` (in `target`'s space) at `target`'s rotation. Without a
  /// target the hand lets go at once.
  void Apply(Animator& animator, const Transform* target, bool hold, float deltaTime,
             const Vector3& offset = Vector3(0));
  /// Lets go at once (a body that dies, a weapon that changes).
  void Release(Animator& animator);
  /// 0 (free) .. 1 (on the target).
  float Weight() const { return _weight; }

 private:
  AvatarIKGoal _hand;
  float _fade;
  float _weight = 0;
};

}  // namespace engine
