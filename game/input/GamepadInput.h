#pragma once
// The game controller beside the keyboard and mouse: fills InputController and raises the same
// requests as DesktopInput, from whichever pad is plugged in. Left stick moves (run when pushed
// fully or after a click of it), right stick looks at the stored pad rate with a dead zone and a
// response curve, RT fires, LT aims while held, the bumpers step through the weapons, A jumps,
// B crouches, X reloads, Y boards or leaves a vehicle, D-pad up throws a grenade, D-pad down
// drops the weapon, Start pauses. Over panels the pad steers the UI focus instead. The pad
// shakes when the player is hit. A pad pulled out during play pauses the mission.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/core/Subscriptions.h"
#include "game/input/ControlSettings.h"

namespace engine {
class Input;
}

namespace Warden {

class GamepadInput : public engine::Behaviour {
 public:
  /// Share of a stick's travel that reads as rest.
  float deadZone = 0.2f;
  /// Power of the response curve past the dead zone: fine aim near the centre, full speed at the edge.
  float responseExponent = 2.0f;
  /// Share of a trigger's travel that counts as pulled.
  float triggerThreshold = 0.5f;
  /// Left stick deflection that runs by itself.
  float runDeflection = 0.95f;

  /// A stick's raw position shaped for play: 0 inside the dead zone, then rising from 0 to 1
  /// along the response curve, in the stick's direction.
  static engine::Vector2 Shape(engine::Vector2 raw, float deadZone, float exponent);

  void Awake() override;
  /// After DesktopInput: overrides movement and adds look while the pad is pushed, and raises
  /// the pad's requests in live play.
  void Update() override;
  /// Gives the UI focus back to the pad for the scenes that come next.
  void OnDestroy() override;

 private:
  void OnPlayerAimActivated();
  void OnPlayerAimDeactivated();
  void OnPlayerChangedHP();
  /// What Start and B do while paused: step back out of the settings sheet, else resume.
  void UpdatePaused(const engine::Input& input);
  void UpdateAxes(const engine::Input& input);
  void RaiseRequests(const engine::Input& input);
  void RaiseWeaponStep(int step);
  /// A pad that went away while it was in use during play pauses the mission.
  void WatchUnplug(const engine::Input& input);
  bool LivePlay() const;
  engine::Input& Devices() const;

  ControlSettings _settings;
  int _settingsRevision = -1;
  bool _aiming = false;
  bool _aimHeld = false;
  bool _runLatched = false;
  bool _wasLive = false;
  bool _padWasInUse = false;
  float _lastHP = -1;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
