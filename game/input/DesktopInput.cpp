/*
 * Translates keyboard and mouse state into InputController values and game events, once per
 * Update. Each frame first takes over changed settings; while paused it then handles just the
 * pause key, otherwise it runs the chooser, the axes and the button requests in that order. The
 * chooser goes first because isWeaponChoose decides whether the mouse may turn the view and
 * whether the other buttons are read at all. Aiming arrives by events and changes only the look
 * scale.
 */
#include "game/input/DesktopInput.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/Events.h"
#include "game/input/BindingCapture.h"
#include "game/input/CursorRule.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "game/mission/Pause.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

engine::Input& DesktopInput::Devices() const { return GetEngine().GetService<engine::Input>(); }

void DesktopInput::LockCursor() {
  Devices().SetCursorLockState(engine::CursorLockMode::Locked);
  Devices().SetCursorVisible(false);
}

void DesktopInput::UnlockCursor() {
  Devices().SetCursorLockState(engine::CursorLockMode::None);
  Devices().SetCursorVisible(true);
}

float DesktopInput::MouseAxisPerCount() { return engine::Input::MouseAxisSensitivity; }

void DesktopInput::FollowSettings() {
  // Called every frame, so the usual cost is one comparison and the store is read only after a
  // change. _settingsRevision starts at −1 and the counter at 0, so the first call loads.
  if (_settingsRevision == ControlSettings::Revision()) return;
  _settingsRevision = ControlSettings::Revision();
  _settings = ControlSettings::Load();
  // The setting is in degrees per pixel, but the mouse axes already carry MouseAxisPerCount, so it
  // is divided out here. If that factor were 0.1, a setting of 0.05 would become 0.5 per axis
  // unit, and ten pixels would still turn the view 0.5 degrees.
  mouseSensitivity = _settings.MouseSensitivity / MouseAxisPerCount();
  ApplyBindings(KeyBindings::Load());
}

void DesktopInput::ApplyBindings(const KeyBindings& bindings) {
  using Action = KeyBindings::Action;
  runKeyCode = bindings.Of(Action::Run);
  jumpKeyCode = bindings.Of(Action::Jump);
  // Space brakes as it jumps; the player ignores jumps while driving.
  carBrakeKeyCode = bindings.Of(Action::Jump);
  crouchKeyCode = bindings.Of(Action::Crouch);
  fireBinding = bindings.Of(Action::Fire);
  aimBinding = bindings.Of(Action::Aim);
  reloadKeyCode = bindings.Of(Action::Reload);
  grenadeKeyCode = bindings.Of(Action::Grenade);
  chooseWeaponKeyCode = bindings.Of(Action::ChooseWeapon);
  dropWeaponKeyCode = bindings.Of(Action::DropWeapon);
  useVehicleKeyCode = bindings.Of(Action::UseVehicle);
  pauseGameKeyCode = bindings.Of(Action::Pause);
  // Array index and digit agree: slot 3 takes Weapon1 + 2 and lands at index 3. This needs the
  // nine weapon actions to be consecutive in the enum. Index 0 is not touched and keeps its
  // default key.
  for (int slot = 1; slot <= 9; ++slot)
    swapWeaponKeyCodes[static_cast<std::size_t>(slot)] =
        bindings.Of(static_cast<Action>(static_cast<int>(Action::Weapon1) + slot - 1));
  // The arrows keep moving whatever the letters are bound to.
  Devices().SetAxisKeys("Horizontal", {bindings.Of(Action::MoveLeft).Key, engine::KeyCode::LeftArrow},
                        {bindings.Of(Action::MoveRight).Key, engine::KeyCode::RightArrow});
  Devices().SetAxisKeys("Vertical", {bindings.Of(Action::MoveBack).Key, engine::KeyCode::DownArrow},
                        {bindings.Of(Action::MoveForward).Key, engine::KeyCode::UpArrow});
}

engine::Vector2 DesktopInput::LookDegreesPerPixel() const {
  // MouseAxisPerCount cancels the division made in FollowSettings. With a sensitivity of 0.05 and
  // an aim factor of 0.5 this gives 0.05 degrees per pixel, and 0.025 while aiming.
  const float perPixel = MouseAxisPerCount() * mouseSensitivity * (_aiming ? _settings.MouseAimFactor : 1.0f);
  return {perPixel, _settings.InvertY ? -perPixel : perPixel};
}

void DesktopInput::Awake() {
  FollowSettings();
  subscriptions.Add(Events::PlayerAimActivated, this, &DesktopInput::OnPlayerAimActivated);
  subscriptions.Add(Events::PlayerAimDeactivated, this, &DesktopInput::OnPlayerAimDeactivated);
  if (isCursorLocked) LockCursor();
}

void DesktopInput::OnDestroy() { subscriptions.Clear(); }

void DesktopInput::OnPlayerAimActivated() { _aiming = true; }

void DesktopInput::OnPlayerAimDeactivated() { _aiming = false; }

void DesktopInput::Update() {
  // The mouse reports how far the hand moved: the camera turns by it, not by it per second.
  InputController::SetIsLookDistance(true);
  // Comes before the pause check, so settings saved while paused, a new pause key included, count
  // from the next Update.
  FollowSettings();
  if (GameManager::IsGamePaused()) {
    // The return below skips UpdateAxes, so the turn written in the last unpaused frame has to be
    // zeroed here.
    InputController::SetVerticalRotation(0);
    InputController::SetHorizontalRotation(0);
    if (Devices().GetDown(pauseGameKeyCode)) StepBackOrResume();
    return;
  }
  const engine::Input& input = Devices();
  UpdateWeaponChooser(input);
  UpdateAxes(input);
  // The open chooser owns the mouse; only movement keeps working.
  if (isWeaponChoose) return;
  RaiseButtonRequests(input);
}

void DesktopInput::StepBackOrResume() {
  // A press taken for a new key binding is only that.
  if (BindingCapture::Active(GetTime().FrameCount())) return;
  // Out of the settings sheet first; the key that paused resumes, so Escape toggles.
  Pause* pause = GetEngine().FindObjectOfType<Pause>();
  // When Back reports that it handled the press, the game stays paused. Without a Pause object the
  // key resumes directly.
  if (pause && pause->Back()) return;
  Events::GameResumeRequested.Call();
}

void DesktopInput::UpdateWeaponChooser(const engine::Input& input) {
  if (input.GetDown(chooseWeaponKeyCode)) {
    // The flag and the free cursor must come before the event, because WeaponChooseDesktop refuses
    // to open while the cursor is locked.
    isWeaponChoose = true;
    UnlockCursor();
    Events::WeaponChooseStartRequest.Call();
  } else if (input.GetUp(chooseWeaponKeyCode)) {
    // Cleared before the rule is applied: CursorRule counts an open chooser as taking clicks and
    // would otherwise leave the cursor free.
    isWeaponChoose = false;
    // Locked again only if nothing else on screen wants the cursor.
    if (auto* rule = GetComponent<CursorRule>()) rule->Apply();
    Events::WeaponChooseFinishRequest.Call();
  }
}

void DesktopInput::UpdateAxes(const engine::Input& input) {
  InputController::SetVerticalMovement(input.GetAxis("Vertical"));
  InputController::SetHorizontalMovement(input.GetAxis("Horizontal"));
  // Turns degrees per pixel back into degrees per axis unit, since GetAxis is scaled already. The
  // aiming factor and the inverted sign of y survive the division.
  const engine::Vector2 perPixel = LookDegreesPerPixel() / MouseAxisPerCount();
  InputController::SetVerticalRotation(isWeaponChoose ? 0 : input.GetAxis("Mouse Y") * perPixel.y);
  InputController::SetHorizontalRotation(isWeaponChoose ? 0 : input.GetAxis("Mouse X") * perPixel.x);
}

void DesktopInput::RaiseButtonRequests(const engine::Input& input) {
  if (input.GetDown(pauseGameKeyCode) && !BindingCapture::Active(GetTime().FrameCount()))
    Events::GamePauseRequested.Call();
  // Run and brake are states and are rewritten from the held key each frame, so letting go ends
  // them; jump and crouch are requests raised once per press.
  InputController::SetIsRun(input.Get(runKeyCode));
  InputController::SetIsBrakePressed(input.Get(carBrakeKeyCode));
  if (input.GetDown(jumpKeyCode)) Events::JumpRequested.Call();
  if (input.GetDown(crouchKeyCode)) Events::CrouchRequested.Call();
  // A click that went down and up between two frames still fires once.
  if (input.Get(fireBinding) || input.GetDown(fireBinding)) Events::FireRequested.Call();
  if (input.GetDown(reloadKeyCode)) Events::ReloadRequested.Call();
  if (input.GetDown(dropWeaponKeyCode)) {
    PlayerBehaviour* player = PlayerBehaviour::GetInstance();
    // The slot is looked up at the moment of the press; −1 goes out when there is no player to
    // ask.
    Events::DropWeaponRequested.Call(player ? player->CurrentWeaponIndex : -1);
  }
  if (input.GetDown(aimBinding)) Events::AimActivateRequested.Call();
  RaiseSwapRequests(input);
  if (input.GetDown(grenadeKeyCode))
    Events::GrenadeStartThrowRequest.Call();
  else if (input.GetUp(grenadeKeyCode))
    Events::GrenadeFinishThrowRequest.Call();
  if (input.GetDown(useVehicleKeyCode)) Events::UseVehicleRequested.Call();
}

void DesktopInput::RaiseSwapRequests(const engine::Input& input) {
  // All keys are tested, so two digits pressed in one frame send two requests, the higher digit
  // last.
  for (std::size_t i = 0; i < swapWeaponKeyCodes.size(); ++i)
    if (input.GetDown(swapWeaponKeyCodes[i])) Events::SwapWeaponRequested.Call(static_cast<int>(i) - 1);
}

}  // namespace Warden
