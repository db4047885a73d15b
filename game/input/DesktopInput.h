#pragma once
// The keyboard-and-mouse scheme: fills InputController every frame and raises the request events.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/InputBinding.h"
#include "engine/input/KeyCode.h"
#include "game/core/Subscriptions.h"
#include "game/input/ControlSettings.h"
#include "game/input/KeyBindings.h"

namespace engine {
class Input;
}

namespace Warden {

class DesktopInput : public engine::Behaviour {
 public:
  /// Multiplier of the "Mouse X" / "Mouse Y" axes: the look degrees per axis unit, taken from
  /// the stored mouse sensitivity at creation and whenever the settings are saved.
  float mouseSensitivity = ControlSettings().MouseSensitivity / MouseAxisPerCount();
  /// Whether this scheme locks and hides the cursor.
  bool isCursorLocked = true;
  engine::InputBinding runKeyCode = engine::KeyCode::LeftShift;   ///< held: run
  engine::InputBinding jumpKeyCode = engine::KeyCode::Space;      ///< pressed: jump
  engine::InputBinding crouchKeyCode = engine::KeyCode::C;        ///< pressed: crouch or stand
  engine::InputBinding reloadKeyCode = engine::KeyCode::R;        ///< pressed: reload
  engine::InputBinding dropWeaponKeyCode = engine::KeyCode::K;    ///< pressed: drop the weapon in the hands
  engine::InputBinding grenadeKeyCode = engine::KeyCode::G;       ///< pressed: start a throw; released: throw
  engine::InputBinding chooseWeaponKeyCode = engine::KeyCode::P;  ///< held: the weapon chooser is open
  /// Pressed key i asks for weapon slot i − 1 (digit 0 sends −1, digit 1 slot 0 …).
  std::array<engine::InputBinding, 10> swapWeaponKeyCodes{
      engine::KeyCode::Alpha0, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
      engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6, engine::KeyCode::Alpha7,
      engine::KeyCode::Alpha8, engine::KeyCode::Alpha9};
  engine::InputBinding carBrakeKeyCode = engine::KeyCode::Space;    ///< held: vehicle brake
  engine::InputBinding useVehicleKeyCode = engine::KeyCode::F;      ///< pressed: board or leave a vehicle
  engine::InputBinding pauseGameKeyCode = engine::KeyCode::Escape;  ///< pressed: pause
  /// Held: fire. Pressed: aim (a toggle request).
  engine::InputBinding fireBinding = engine::InputBinding::Mouse(0);
  engine::InputBinding aimBinding = engine::InputBinding::Mouse(1);

  /// The weapon chooser is open because the choose key is held.
  bool isWeaponChoose = false;

  /// Degrees the view turns per pixel of mouse motion now (x right, y up; y is negative with
  /// invert Y), the aiming factor included.
  engine::Vector2 LookDegreesPerPixel() const;

  /// Locks and hides the platform cursor.
  void LockCursor();
  /// Frees and shows the platform cursor.
  void UnlockCursor();

  /// Subscribes to aiming; play starts with the view, so the cursor is locked if this scheme
  /// locks it. From then on the scheme's CursorRule decides it from what is showing.
  void Awake() override;
  /// Reads the devices into InputController and raises this frame's requests; while paused the
  /// pause key closes the settings sheet over the pause panel, else asks to resume.
  void Update() override;
  /// Unsubscribes.
  void OnDestroy() override;

 private:
  void OnPlayerAimActivated();
  void OnPlayerAimDeactivated();
  /// Takes the stored settings and key bindings when they changed since the last look.
  void FollowSettings();
  void ApplyBindings(const KeyBindings& bindings);
  static float MouseAxisPerCount();
  /// The chooser toggle; true when it is open.
  void UpdateWeaponChooser(const engine::Input& input);
  void StepBackOrResume();
  void UpdateAxes(const engine::Input& input);
  void RaiseButtonRequests(const engine::Input& input);
  void RaiseSwapRequests(const engine::Input& input);
  engine::Input& Devices() const;

  ControlSettings _settings;
  int _settingsRevision = -1;
  bool _aiming = false;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
