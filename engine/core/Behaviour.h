#pragma once
// A component with an enabled switch and the frame hooks, called in the engine's frame order.
#include <coroutine>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool IsEnabled() const { return _enabled; }
  /// Runs OnEnable / OnDisable when the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  /// Starts a routine on this behaviour; it runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops one routine of this behaviour; a stale or foreign handle does nothing.
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  /// This engine's clock.
  Time& GetTime() const;

  // Hooks, in the engine's frame order (see Engine.h).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Inverse-kinematics pass of an animator on this object, per animator layer.
  virtual void OnAnimatorIK(int /*layerIndex*/) {}
  /// After the animator posed this object this frame.
  virtual void OnAfterAnimation() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 protected:
  Behaviour() = default;

 private:
  friend class GameObject;
  friend class Engine;
  /// Awake (first time), then OnEnable when enabled and active in the hierarchy.
  void RunActivationHooks();
  /// OnDisable (if OnEnable ran) and the routines stop.
  void RunDeactivationHooks();
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
  int _slot = -1;               // index in the engine's behaviour list
};

}  // namespace engine
