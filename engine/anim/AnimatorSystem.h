#pragma once
// Engine service that advances every enabled animator at the animation point of the frame.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace engine {

class Animator;
class Engine;

class AnimatorSystem : public Service {
 public:
  /// Created by the first animator that is switched on.
  explicit AnimatorSystem(Engine& engine) : _engine(engine) {}

  /// Adds an enabled animator (once).
  void Register(Animator* animator);
  /// Removes a disabled animator.
  void Unregister(Animator* animator);
  /// Advances the animators at FramePhase::Animation, in the order they were enabled.
  void OnPhase(FramePhase phase) override;

 private:
  Engine& _engine;
  std::vector<Ref<Animator>> _animators;
  std::vector<Ref<Animator>> _walking;  // the copy OnPhase walks
};

}  // namespace engine
