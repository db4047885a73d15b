#pragma once
// An on-screen thumb stick: the finger's offset from the stick's centre, cut to the stick's
// edge, gives two axes in −1..1; a finger pushed past the top edge near the middle runs.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "game/input/FingerOwner.h"

namespace Warden {

class VirtualJoystick : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  /// The stick's circular background; it must receive pointer events.
  engine::Ref<engine::Image> _imgBackground;
  /// The knob, moved under the finger.
  engine::Ref<engine::Image> _imgJoystick;
  /// Right (+) / left (−), −1..1.
  float HorizontalValue = 0;
  /// Forward (+) / back (−), −1..1.
  float VerticalValue = 0;
  /// The finger is pushed past the top edge, near the middle.
  bool IsRun = false;

  /// Measures the background; logs an error when it does not receive pointer events.
  void Awake() override;
  /// Reads the finger.
  void OnPointerDown(const engine::PointerEventData& data) override;
  /// Reads the finger.
  void OnDrag(const engine::PointerEventData& data) override;
  /// Every move counts, from the first pixel.
  bool UsesDragThreshold() const override { return false; }
  /// Back to the centre.
  void OnPointerUp(const engine::PointerEventData& data) override;
  /// A hidden stick holds nothing (its release never arrives): back to the centre.
  void OnDisable() override;
  /// Both values 0, no run, knob at the centre.
  void ResetPlayerMovement();
  /// Applies a finger at `p`, in the background's own units relative to its centre.
  void ApplyFinger(engine::Vector2 p);

 private:
  void Read(const engine::PointerEventData& data);
  /// The finger that pressed the stick; only it moves and releases it.
  FingerOwner _finger;

  float _backgroundWidth = 0;
  float _backgroundHalfWidth = 0;
  float _minBackgroundRunWidth = 0;
  float _fingerPositionX = 0;
  float _fingerPostionY = 0;
};

}  // namespace Warden
