#pragma once
// A drag area for looking: a drag's pixel delta, scaled by the sensitivity (the aiming one while
// the player aims), is handed out once; a resting finger reads 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/core/Subscriptions.h"
#include "game/input/FingerOwner.h"

namespace Warden {

class Touchpad : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
 public:
  /// Multiplier of a drag (×0.01 per pixel) while not aiming.
  float _sensitivity = 25;
  /// Multiplier of a drag while aiming.
  float _scopeSensitivity = 8;
  /// Take both sensitivities from the saved touch settings when created.
  bool _saveData = false;
  /// A label of the scene's settings (not read here).
  engine::Ref<engine::Text> rotationToucSenstivityCheck;

  /// The drag's x delta of the last drag, once; 0 when unchanged since the last read.
  float HorizontalValue();
  /// The drag's y delta of the last drag, once; 0 when unchanged since the last read.
  float VerticalValue();
  /// A finger is on the pad.
  bool IsPressed() const { return _isPressed; }

  /// Reads the saved sensitivities, checks the image and subscribes to the aiming events.
  void Awake() override;
  /// Unsubscribes.
  void OnDestroy() override;
  /// Pressed.
  void OnPointerDown(const engine::PointerEventData& data) override;
  /// Takes the drag's delta.
  void OnDrag(const engine::PointerEventData& data) override;
  /// Every move counts, from the first pixel.
  bool UsesDragThreshold() const override { return false; }
  /// Released: both values 0.
  void OnPointerUp(const engine::PointerEventData& data) override;
  /// A hidden pad holds nothing (its release never arrives): released.
  void OnDisable() override;
  /// The player started aiming: the aiming sensitivity applies.
  void OnPlayerAimActivated();
  /// The player stopped aiming: the normal sensitivity applies.
  void OnPlayerAimDeactivated();
  /// New sensitivities, in force from the next drag (the aiming one while the player aims).
  void SetSensitivities(float normal, float aiming);

 private:
  static float Once(float value, float& previous);
  void Release();
  /// The finger that pressed the pad; only its drags turn the camera.
  FingerOwner _finger;

  bool _isPressed = false;
  bool _aiming = false;
  float _horizontalValue = 0;
  float _verticalValue = 0;
  float _currentSensitivity = 25;
  float _previousHorizontalValue = 0;
  float _previousVerticalValue = 0;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
