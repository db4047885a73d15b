#pragma once
// A press-animated button: its own image takes the touches, its `target` image plays the press
// and show animations. Subclasses decide what a press looks like.
#include <functional>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Base.h"

namespace Corvid {

class BaseButton : public Base,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
 public:
  /// The visual that animates (set in the scene).
  engine::Ref<engine::Image> target;
  /// Click listeners (set up in the scene).
  engine::Notification<> onClick;
  /// The button's own image, which receives touches; found when the button is created.
  engine::Ref<engine::Image> image;

  /// AnimatePress (ignored while not interactable).
  void OnPointerDown(const engine::PointerEventData& data) override;
  /// AnimateUnpress (ignored while not interactable).
  void OnPointerUp(const engine::PointerEventData& data) override;
  /// Runs every click listener (ignored while not interactable).
  void OnPointerClick(const engine::PointerEventData& data) override;
  /// Finds `image`, lets it receive touches and stops `target` from taking them.
  void Awake() override;
  /// Hides `target` (alpha 0) at once, then after `delay` seconds fades it in over `showTime`
  /// (ease in-sine); the button ignores touches until the fade has ended.
  virtual void AnimateFadeShow(float delay, float showTime);
  /// Shrinks `target` to scale 0 at once, then after `delay` seconds scales it to 1 over
  /// `showTime` (ease out-back); the button ignores touches until the scaling has ended.
  virtual void AnimateScaleShow(float delay, float showTime);
  /// What a press looks like.
  virtual void AnimatePress() = 0;
  /// What a release looks like.
  virtual void AnimateUnpress() = 0;

  /// Whether `image` receives touches.
  bool IsInteractable() const;
  /// Switches whether `image` receives touches.
  void SetIsInteractable(bool interactable);

 protected:
  /// `target`, or null with an error naming `operation` when the scene set none.
  engine::Image* Target(const char* operation) const;
  /// A tween of `target`'s local scale to `scale` on all axes, or a null tween (with an error
  /// naming `operation`) when there is no target.
  engine::Tween TargetScale(float scale, float duration, const char* operation);

 private:
  /// The routine both show animations share: kill sequences, stop touches, apply `immediate`
  /// to the target, then delay → `tween` → let touches in again.
  void AnimateShow(float delay, const char* operation, const std::function<void(engine::Image&)>& immediate,
                   const std::function<engine::Tween(engine::Image&)>& tween);
  engine::Tween FadeTween(engine::Image& image, float alpha, float duration);
  engine::Tween ScaleTween(engine::Image& image, float scale, float duration);
};

}  // namespace Corvid
