/*
 * Turns one frame of pad state into InputController values and game events. Update refreshes the
 * settings, looks for an unplugged pad and switches the UI navigator, then branches: while paused,
 * Start and B step back or resume; in live play, UpdateAxes writes movement and look, and
 * RaiseRequests calls the button events. Sticks and buttons at rest write nothing, so values set
 * earlier in the frame by another input survive, and this has to run after that input. Player
 * events feed back the aim state, which scales the look speed, and the health, which drives the
 * rumble.
 */
#include "game/input/GamepadInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiNavigator.h"
#include "game/core/Events.h"
#include "game/input/BindingCapture.h"
#include "game/input/CursorRule.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "game/mission/Pause.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;
using engine::GamepadAxis;
using engine::GamepadButton;

namespace {

// A hit shakes the pad for a quarter second, harder the more it took.
constexpr float kHitRumbleSeconds = 0.25f;
// Divides the health lost before 0.3 is added, so the strength already reaches 1 at a loss of 28.
constexpr float kHitForFullRumble = 40;

}  // namespace

engine::Input& GamepadInput::Devices() const { return GetEngine().GetService<engine::Input>(); }

// With a dead zone of 0.2 and an exponent of 2, a raw length of 0.6 is halfway through the
// remaining travel and comes out as 0.25. The travel is capped at 1 because a diagonal can be
// longer than 1. A dead zone of 1 or more returns zero, which also avoids dividing by zero.
engine::Vector2 GamepadInput::Shape(engine::Vector2 raw, float deadZone, float exponent) {
  const float length = glm::length(raw);
  if (length <= deadZone || deadZone >= 1) return engine::Vector2(0);
  const float past = std::min(1.0f, (length - deadZone) / (1 - deadZone));
  return raw / length * std::pow(past, exponent);
}

void GamepadInput::Awake() {
  subscriptions.Add(Events::PlayerAimActivated, this, &GamepadInput::OnPlayerAimActivated);
  subscriptions.Add(Events::PlayerAimDeactivated, this, &GamepadInput::OnPlayerAimDeactivated);
  subscriptions.Add(Events::PlayerChangedHP, this, &GamepadInput::OnPlayerChangedHP);
}

// Update may have left the navigator disabled by live play, and the navigator is an engine service
// that this behaviour does not own.
void GamepadInput::OnDestroy() {
  subscriptions.Clear();
  GetEngine().GetService<engine::UiNavigator>().SetEnabled(true);
}

void GamepadInput::OnPlayerAimActivated() { _aiming = true; }

void GamepadInput::OnPlayerAimDeactivated() { _aiming = false; }

void GamepadInput::OnPlayerChangedHP() {
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (!player) return;
  const float hp = player->GetCurrentHP();
  // The first report only records the health, since -1 means none is known yet; healing records it
  // without a shake. A loss of 10 gives a strength of 0.55.
  if (_lastHP >= 0 && hp < _lastHP) {
    const float strength = std::min(1.0f, 0.3f + (_lastHP - hp) / kHitForFullRumble);
    Devices().Rumble(strength, strength * 0.6f, kHitRumbleSeconds);
  }
  _lastHP = hp;
}

// A CursorRule on the same object decides; without one, play is live whenever the game is not
// paused.
bool GamepadInput::LivePlay() const {
  if (const auto* rule = GetComponent<CursorRule>()) return rule->LivePlay();
  return !GameManager::IsGamePaused();
}

void GamepadInput::Update() {
  if (_settingsRevision != ControlSettings::Revision()) {
    _settingsRevision = ControlSettings::Revision();
    _settings = ControlSettings::Load();
  }
  const engine::Input& input = Devices();
  // Has to come before the return for a missing pad below, or the unplugging would go unnoticed.
  WatchUnplug(input);
  const bool live = LivePlay();
  // Over panels the pad moves the focus; in play its buttons are the soldier's.
  GetEngine().GetService<engine::UiNavigator>().SetEnabled(!live);
  const bool wasLive = std::exchange(_wasLive, live);
  if (!input.PadConnected()) return;
  if (GameManager::IsGamePaused()) {
    UpdatePaused(input);
    return;
  }
  if (!live) return;
  UpdateAxes(input);
  // The press that closed a panel belongs to the panel, not to the soldier.
  if (wasLive) RaiseRequests(input);
}

void GamepadInput::WatchUnplug(const engine::Input& input) {
  // The pad counts as in use only if it was also the last device touched, so pulling out an idle
  // pad while the mouse is in use does not pause. The previous frame's answer is needed because
  // the pad is already gone in this one.
  const bool inUse = input.PadConnected() && input.LastDevice() == engine::InputDevice::Gamepad;
  const bool wasInUse = std::exchange(_padWasInUse, inUse);
  if (wasInUse && !input.PadConnected() && LivePlay()) Events::GamePauseRequested.Call();
}

void GamepadInput::UpdatePaused(const engine::Input& input) {
  // While a binding is being captured, Start and B must not also leave the sheet or resume the
  // game.
  if (BindingCapture::Active(GetTime().FrameCount())) return;
  if (!input.GetPadButtonDown(GamepadButton::Start) && !input.GetPadButtonDown(GamepadButton::B)) return;
  Pause* pause = GetEngine().FindObjectOfType<Pause>();
  if (pause && pause->Back()) return;
  Events::GameResumeRequested.Call();
}

void GamepadInput::UpdateAxes(const engine::Input& input) {
  const engine::Vector2 rawMove(input.GetPadAxis(GamepadAxis::LeftX), input.GetPadAxis(GamepadAxis::LeftY));
  const engine::Vector2 move = Shape(rawMove, deadZone, responseExponent);
  // A click latches running until the stick returns to the dead zone. Clicking a centred stick
  // does nothing, because the next line clears the latch in the same frame.
  if (input.GetPadButtonDown(GamepadButton::LeftStick)) _runLatched = true;
  if (move == engine::Vector2(0)) _runLatched = false;
  if (move != engine::Vector2(0)) {
    InputController::SetHorizontalMovement(move.x);
    InputController::SetVerticalMovement(move.y);
  }
  // Measured on the raw stick: a deflection of 0.95 is only about 0.88 after shaping. Run is set
  // but not cleared here, so a run key held elsewhere still counts.
  if (_runLatched || glm::length(rawMove) >= runDeflection) InputController::SetIsRun(true);
  if (input.GetPadButton(GamepadButton::A)) InputController::SetIsBrakePressed(true);

  const engine::Vector2 look =
      Shape({input.GetPadAxis(GamepadAxis::RightX), input.GetPadAxis(GamepadAxis::RightY)}, deadZone, responseExponent);
  if (look == engine::Vector2(0)) return;
  // A stick is a rate: degrees per second at full tilt, turned into this frame's degrees so
  // both axes and every frame length agree.
  const float degrees = _settings.PadSensitivity * (_aiming ? _settings.MouseAimFactor : 1.0f) * GetTime().DeltaTime();
  // On top of what the mouse moved in this frame, if it moved.
  const bool mouseMoved = input.MouseDelta() != engine::Vector2(0);
  // Without mouse movement the sum starts from 0, so a rotation still stored in InputController is
  // not added again.
  const float yaw = mouseMoved ? InputController::HorizontalRotation() : 0;
  const float pitch = mouseMoved ? InputController::VerticalRotation() : 0;
  // The frame time is already in the degrees, so the camera must not scale them by it again.
  InputController::SetIsLookDistance(true);
  InputController::SetHorizontalRotation(yaw + look.x * degrees);
  InputController::SetVerticalRotation(pitch + look.y * degrees * (_settings.InvertY ? -1.0f : 1.0f));
}

void GamepadInput::RaiseRequests(const engine::Input& input) {
  if (input.GetPadButtonDown(GamepadButton::Start)) {
    Events::GamePauseRequested.Call();
    return;
  }
  if (input.GetPadButtonDown(GamepadButton::A)) Events::JumpRequested.Call();
  if (input.GetPadButtonDown(GamepadButton::B)) Events::CrouchRequested.Call();
  // Fires on every frame the trigger is held, unlike the buttons, which act on the press alone.
  if (input.GetPadAxis(GamepadAxis::RightTrigger) >= triggerThreshold) Events::FireRequested.Call();
  if (input.GetPadButtonDown(GamepadButton::X)) Events::ReloadRequested.Call();
  // Aim while the trigger is held: the request toggles, so ask again on the way out.
  const bool aimHeld = input.GetPadAxis(GamepadAxis::LeftTrigger) >= triggerThreshold;
  // Letting go asks only if aim is still on; had something else ended it, a second toggle would
  // start it again.
  if (aimHeld != _aimHeld && (aimHeld || _aiming)) Events::AimActivateRequested.Call();
  _aimHeld = aimHeld;
  if (input.GetPadButtonDown(GamepadButton::RightShoulder)) RaiseWeaponStep(1);
  if (input.GetPadButtonDown(GamepadButton::LeftShoulder)) RaiseWeaponStep(-1);
  if (input.GetPadButtonDown(GamepadButton::DPadUp))
    Events::GrenadeStartThrowRequest.Call();
  else if (input.GetPadButtonUp(GamepadButton::DPadUp))
    Events::GrenadeFinishThrowRequest.Call();
  if (input.GetPadButtonDown(GamepadButton::DPadDown)) {
    const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
    Events::DropWeaponRequested.Call(player ? player->CurrentWeaponIndex : -1);
  }
  if (input.GetPadButtonDown(GamepadButton::Y)) Events::UseVehicleRequested.Call();
}

void GamepadInput::RaiseWeaponStep(int step) {
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (!player) return;
  const auto& slots = player->weaponSettings.AllWeapons;
  const int count = static_cast<int>(slots.size());
  // The next slot holding a weapon, round the list; the one in the hands is not a step.
  for (int i = 1; i <= count; ++i) {
    // Adding count before the second remainder keeps the slot from going negative: from slot 0 of
    // 4, a step of -1 gives 3. An empty list skips the loop, so there is no remainder by zero.
    const int slot = ((player->CurrentWeaponIndex + step * i) % count + count) % count;
    if (slot != player->CurrentWeaponIndex && slots[static_cast<std::size_t>(slot)].Get()) {
      Events::SwapWeaponRequested.Call(slot);
      return;
    }
  }
}

}  // namespace Warden
