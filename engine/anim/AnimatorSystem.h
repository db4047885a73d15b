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
  explicit AnimatorSystem(Engine& engine) : _engine(engine) {}

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  /// Advances the animators at FramePhase::Animation, in the order they were enabled.
  void OnPhase(FramePhase phase) override;

 private:
  Engine& _engine;
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
