#pragma once
// A subsystem that hangs off an engine or a scene and takes part in the frame.

namespace engine {

/// Points of the frame at which services run, in order (see Engine::Frame).
enum class FramePhase {
  BeginFrame,      ///< input devices latch this frame's state
  FixedStep,       ///< after FixedUpdate of each fixed step: physics, triggers, contacts
  Tweens,          ///< after Update and routines
  Animation,       ///< animators advance and pose; their IK and after-animation hooks
  Render,          ///< after LateUpdate
  EndFrame,        ///< after end-of-frame routines, before deferred destruction
};

class Service {
 public:
  virtual ~Service() = default;
  /// Called at each phase for every service, in creation order.
  virtual void OnPhase(FramePhase /*phase*/) {}
};

}  // namespace engine
