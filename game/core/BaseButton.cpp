/*
 * Turns pointer events on a button into press animations and clicks, and plays show animations
 * that hold touches back until they end. The pointer flag on the button's own image is the only
 * record of being interactable: Awake raises it, the handlers check it, and AnimateShow lowers it
 * until its last step. Fades and scales go to `target`, which may be a different image.
 */
#include "game/core/BaseButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace Corvid {

void BaseButton::Awake() {
  image = GetComponent<engine::Image>();
  if (engine::Image* own = image.Get()) own->SetReceivesPointer(true);
  // A target that is the button's own image must keep taking touches, or the button is dead.
  if (engine::Image* t = target.Get(); t && t != image.Get()) t->SetReceivesPointer(false);
}

// Without an own image the button counts as not interactable, so presses and clicks are ignored.
bool BaseButton::IsInteractable() const {
  engine::Image* own = image.Get();
  return own && own->ReceivesPointer();
}

void BaseButton::SetIsInteractable(bool interactable) {
  if (engine::Image* own = image.Get()) own->SetReceivesPointer(interactable);
}

void BaseButton::OnPointerDown(const engine::PointerEventData&) {
  if (IsInteractable()) AnimatePress();
}

void BaseButton::OnPointerUp(const engine::PointerEventData&) {
  if (IsInteractable()) AnimateUnpress();
}

void BaseButton::OnPointerClick(const engine::PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

engine::Image* BaseButton::Target(const char* operation) const {
  engine::Image* t = target.Get();
  if (!t)
    engine::Log::Error("Corvid",
                       std::string(operation) + " on button \"" + gameObject()->Name + "\": it has no target image");
  return t;
}

// Takes the image's address because the lambdas outlive this call; making the image the target
// ties the tween to it.
engine::Tween BaseButton::FadeTween(engine::Image& img, float alpha, float duration) {
  engine::Image* t = &img;
  return Tweens()
      .To([t] { return t->GetColor().a; },
          [t](float a) {
            engine::Color c = t->GetColor();
            c.a = a;
            t->SetColor(c);
          },
          alpha, duration)
      .SetTarget(t);
}

engine::Tween BaseButton::ScaleTween(engine::Image& img, float scale, float duration) {
  engine::Transform* tr = img.transform();
  return Tweens()
      .To([tr] { return tr->LocalScale(); }, [tr](engine::Vector3 s) { tr->SetLocalScale(s); }, engine::Vector3(scale),
          duration)
      .SetTarget(&img);
}

// Without a target the error is logged under the caller's `operation` name and a null tween handle
// comes back.
engine::Tween BaseButton::TargetScale(float scale, float duration, const char* operation) {
  engine::Image* t = Target(operation);
  return t ? ScaleTween(*t, scale, duration) : engine::Tween();
}

void BaseButton::AnimateShow(float delay, const char* operation, const std::function<void(engine::Image&)>& immediate,
                             const std::function<engine::Tween(engine::Image&)>& tween) {
  // Comes before touches are turned off, so the closing step of an earlier show cannot turn them
  // on again during this one.
  KillSequences(false);
  SetIsInteractable(false);
  engine::Sequence letTouchesIn = OnFinish([this] { SetIsInteractable(true); });
  engine::Image* t = Target(operation);
  if (!t) {
    // With no target only the delay is waited out. For a delay of 0.5 s and a show of 0.3 s,
    // touches return at 0.5 s here and at 0.8 s below.
    Sequence(Delay(delay), letTouchesIn);
    return;
  }
  // Applied before the delay starts, otherwise the target would stay visible while waiting and
  // then vanish as the animation began.
  immediate(*t);
  Sequence(Delay(delay), tween(*t), letTouchesIn);
}

void BaseButton::AnimateFadeShow(float delay, float showTime) {
  AnimateShow(
      delay, "AnimateFadeShow",
      [](engine::Image& t) {
        engine::Color c = t.GetColor();
        c.a = 0;
        t.SetColor(c);
      },
      [this, showTime](engine::Image& t) { return FadeTween(t, 1, showTime).SetEase(engine::Ease::InSine); });
}

void BaseButton::AnimateScaleShow(float delay, float showTime) {
  // OutBack overshoots, so the target grows slightly past full size before settling at 1.
  AnimateShow(
      delay, "AnimateScaleShow", [](engine::Image& t) { t.transform()->SetLocalScale(engine::Vector3(0)); },
      [this, showTime](engine::Image& t) { return ScaleTween(t, 1, showTime).SetEase(engine::Ease::OutBack); });
}

}  // namespace Corvid
