#pragma once
// The framework's base behaviour: transform access that treats UI and scene objects alike,
// tween helpers, named sequences owned by the behaviour, and delayed actions.
//
// A UI object (one with a RectTransform) reads and writes its anchored position for the
// X/Y position forms; the Z forms always use the transform's own position.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace engine {
class Graphic;
class TweenSystem;
}  // namespace engine

namespace Corvid {

class Base : public engine::Behaviour {
 public:
  /// The sequences this behaviour owns, oldest first; a sequence leaves the list when it dies.
  std::vector<engine::Sequence> sequences;

  /// Detaches to the scene root, keeping the world pose.
  virtual void Unparent();
  /// Index among the siblings (out-of-range clamps).
  virtual void SetSiblingIndex(int index);

  // Position (UI: anchored position, z 0; Z forms: the transform's z).
  virtual engine::Vector3 GetPosition() const;
  virtual float GetPositionX() const;
  virtual float GetPositionY() const;
  virtual float GetPositionZ() const;
  virtual engine::Vector3 GetLocalPosition() const;
  virtual float GetLocalPositionX() const;
  virtual float GetLocalPositionY() const;
  virtual float GetLocalPositionZ() const;

  // Rotation (Euler angles in degrees, each in [0, 360)).
  virtual engine::Quaternion GetRotation() const;
  virtual engine::Quaternion GetLocalRotation() const;
  virtual engine::Vector3 GetEulerRotation() const;
  virtual engine::Vector3 GetLocalEulerRotation() const;
  virtual float GetRotationX() const;
  virtual float GetRotationY() const;
  virtual float GetRotationZ() const;
  virtual float GetLocalRotationX() const;
  virtual float GetLocalRotationY() const;
  virtual float GetLocalRotationZ() const;

  /// Local scale.
  virtual engine::Vector3 GetScale() const;
  virtual float GetScaleX() const;
  virtual float GetScaleY() const;
  virtual float GetScaleZ() const;

  // Position setters (UI: anchored position, z ignored; one axis keeps the others).
  virtual void SetPosition(const engine::Vector3& position);
  virtual void SetPositionX(float x);
  virtual void SetPositionY(float y);
  virtual void SetPositionZ(float z);
  virtual void SetLocalPosition(const engine::Vector3& position);
  virtual void SetLocalPositionX(float x);
  virtual void SetLocalPositionY(float y);
  virtual void SetLocalPositionZ(float z);

  // Rotation setters (degrees; one axis keeps the other two).
  virtual void SetRotation(const engine::Quaternion& rotation);
  virtual void SetRotation(const engine::Vector3& euler);
  virtual void SetLocalRotation(const engine::Quaternion& rotation);
  virtual void SetLocalRotation(const engine::Vector3& euler);
  virtual void SetRotationX(float degrees);
  virtual void SetRotationY(float degrees);
  virtual void SetRotationZ(float degrees);
  virtual void SetLocalRotationX(float degrees);
  virtual void SetLocalRotationY(float degrees);
  virtual void SetLocalRotationZ(float degrees);

  /// Local scale: a vector, one value on all axes, or three values.
  virtual void SetScale(const engine::Vector3& scale);
  virtual void SetScale(float scale);
  virtual void SetScale(float x, float y, float z);
  virtual void SetScaleX(float x);
  virtual void SetScaleY(float y);
  virtual void SetScaleZ(float z);

  /// Kills the owned sequences where they stand (no completion).
  void OnDisable() override;

  /// A new owned sequence playing `tweens` one after another; on the "UI" layer it ignores the
  /// time scale. It leaves `sequences` when it dies.
  virtual engine::Sequence Sequence(std::initializer_list<engine::Tween> tweens);
  /// The same with the tweens (or sequences) as separate arguments. A subclass that overrides
  /// Sequence needs `using Base::Sequence;` to keep this form visible.
  template <class... T>
  engine::Sequence Sequence(const T&... tweens) {
    return Sequence(std::initializer_list<engine::Tween>{engine::Tween(tweens)...});
  }
  /// Pause or play the owned sequences with this id (or all of them).
  virtual void PauseSequence(const engine::TweenId& id);
  virtual void PauseSequences();
  virtual void ResumeSequence(const engine::TweenId& id);
  virtual void ResumeSequences();
  /// Kills the owned sequences with this id, last first; `complete` jumps them to their end first.
  virtual void KillSequence(const engine::TweenId& id, bool complete = false);
  /// Kills every owned sequence, last first, and empties the list.
  virtual void KillSequences(bool complete = false);
  virtual bool ContainsSequence(const engine::TweenId& id) const;
  /// Whether any owned sequence is alive.
  virtual bool IsAnySequenceRunning() const;
  /// A sequence of only a `seconds` interval, to pass to Sequence (not owned by itself).
  virtual engine::Sequence Delay(float seconds);
  /// A sequence of only `callback` at its start, to pass to Sequence (not owned by itself).
  virtual engine::Sequence OnFinish(std::function<void()> callback);

  // Move tweens over `duration` seconds (UI: anchored position; Z forms: the transform's z).
  virtual engine::Tween Move(const engine::Vector3& end, float duration);
  virtual engine::Tween MoveX(float end, float duration);
  virtual engine::Tween MoveY(float end, float duration);
  virtual engine::Tween MoveZ(float end, float duration);
  virtual engine::Tween MoveLocal(const engine::Vector3& end, float duration);
  virtual engine::Tween MoveLocalX(float end, float duration);
  virtual engine::Tween MoveLocalY(float end, float duration);
  virtual engine::Tween MoveLocalZ(float end, float duration);

  // Rotate tweens: a quaternion along the shortest path, Euler angles (degrees) per component;
  // one-axis forms keep the current angles of the other two.
  virtual engine::Tween Rotate(const engine::Quaternion& end, float duration);
  virtual engine::Tween Rotate(const engine::Vector3& euler, float duration);
  virtual engine::Tween RotateX(float degrees, float duration);
  virtual engine::Tween RotateY(float degrees, float duration);
  virtual engine::Tween RotateZ(float degrees, float duration);
  virtual engine::Tween RotateLocal(const engine::Quaternion& end, float duration);
  virtual engine::Tween RotateLocal(const engine::Vector3& euler, float duration);
  virtual engine::Tween RotateLocalX(float degrees, float duration);
  virtual engine::Tween RotateLocalY(float degrees, float duration);
  virtual engine::Tween RotateLocalZ(float degrees, float duration);

  /// Local scale tweens; the float form sets all three axes.
  virtual engine::Tween Scale(const engine::Vector3& end, float duration);
  virtual engine::Tween Scale(float end, float duration);
  virtual engine::Tween ScaleX(float end, float duration);
  virtual engine::Tween ScaleY(float end, float duration);
  virtual engine::Tween ScaleZ(float end, float duration);

  // Colour of the object's image, else its text; on neither, an error is logged and the
  // tween is a null handle (getters return transparent black / 0).
  virtual engine::Tween Fade(float alpha, float duration);
  virtual engine::Tween Color(const engine::Color& end, float duration);
  virtual float GetFade() const;
  virtual void SetFade(float alpha);
  virtual engine::Color GetColor() const;
  virtual void SetColor(const engine::Color& color);

  /// Makes the object active or inactive.
  void Activate();
  void Deactivate();
  /// Runs `action` once after `delay` seconds (real seconds if `timeIndependent`), never in
  /// this frame, even for a delay of 0.
  engine::RoutineHandle DelayAction(float delay, std::function<void()> action, bool timeIndependent = false);

 protected:
  /// The engine's tween system.
  engine::TweenSystem& Tweens() const;

 private:
  bool IsUi() const;
  engine::Tween TweenVector(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set,
                            const engine::Vector3& end, float duration);
  engine::Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  /// The image or text to colour; logs the not-implemented error for `operation` when there is none.
  engine::Graphic* ColorTarget(const char* operation) const;
  void Forget(const engine::Sequence& sequence);
};

}  // namespace Corvid
