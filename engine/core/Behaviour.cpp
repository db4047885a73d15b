/*
 * Keeps a behaviour's hooks paired and in order as its switch and its object's activity change.
 * The flags _awoken and _enabledCalled record which hooks have run, so SetEnabled and the two Run
 * methods can be called repeatedly without repeating a hook. Routines are handed to the engine's
 * scheduler with this behaviour as owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Here just the switch changes; RunActivationHooks reads it when the object wakes or becomes
  // active.
  if (!gameObject()->ActiveInHierarchy() || !_awoken) return;
  if (enabled && !_enabledCalled) {
    _enabledCalled = true;
    OnEnable();
  } else if (!enabled && _enabledCalled) {
    _enabledCalled = false;
    OnDisable();
  }
}

void Behaviour::RunActivationHooks() {
  if (!_awoken) {
    _awoken = true;
    Awake();
  }
  // Tested after Awake, which may itself have disabled the behaviour or deactivated the object.
  if (_enabled && !_enabledCalled && gameObject()->ActiveInHierarchy()) {
    _enabledCalled = true;
    OnEnable();
  }
}

void Behaviour::RunDeactivationHooks() {
  if (_enabledCalled) {
    _enabledCalled = false;
    OnDisable();
  }
  // Routines end with the object's activity, not with the switch: SetEnabled(false) leaves them
  // running.
  StopAllRoutines();
}

bool Behaviour::IsActiveAndEnabled() const { return _enabled && gameObject()->ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject()->ActiveInHierarchy()) {
    Log::Error("Routine",
               "Routine couldn't be started because the game object '" + gameObject()->Name + "' is inactive!");
    return {};
  }
  return GetEngine().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
  if (!handle) return;
  GetEngine().Routines().Stop(handle);
  handle = {};
}

void Behaviour::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

Time& Behaviour::GetTime() const { return GetEngine().GetTime(); }

}  // namespace engine
