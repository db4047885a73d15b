/*
 * Runs the touch bar as a cycle of hiding and showing again. A button's request goes out with
 * selectedButtonId, then HideAndReturn hides the bar and a tween raises WeaponChooseStartRequest,
 * which arrives back at TryShow. The events in kHide hide the bar without scheduling a return.
 */
#include "game/hud/WeaponChooseMobile.h"

#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"
#include "game/hud/WeaponChooseButtonMobile.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kHide[] = {&Events::GameVictory, &Events::GameDefeat, &Events::GameCompleted,
                                  &Events::GameFinished};
}  // namespace

MissionPanel::EventList WeaponChooseMobile::ShowEvents() const { return {}; }
MissionPanel::EventList WeaponChooseMobile::HideEvents() const { return kHide; }

void WeaponChooseMobile::Subscribe() {
  WeaponChoose::Subscribe();
  subscriptions.Add(Events::WeaponChooseStartRequest, this, &WeaponChooseMobile::TryShow);
  for (const auto& ref : buttons) {
    // The swap and drop requests exist on the mobile button type alone, so a button of the plain
    // type is skipped here.
    auto* b = dynamic_cast<WeaponChooseButtonMobile*>(ref.Get());
    if (!b) continue;
    // Both ids are stored with their button, because Unsubscribe must give each id back to the
    // notification that issued it.
    _requests.push_back({ref, b->requestWeaponSwap.Subscribe(this, [this] { OnRequestSwap(); }),
                         b->requestWeaponDrop.Subscribe(this, [this] { OnRequestDrop(); })});
  }
}

void WeaponChooseMobile::Unsubscribe() {
  WeaponChoose::Unsubscribe();
  for (const ButtonSubscription& s : _requests) {
    if (auto* b = dynamic_cast<WeaponChooseButtonMobile*>(s.button.Get())) {
      b->requestWeaponSwap.Unsubscribe(s.first);
      b->requestWeaponDrop.Unsubscribe(s.second);
    }
  }
  _requests.clear();
}

void WeaponChooseMobile::TryShow() {
  // A start request that finds the bar visible acts as a refresh: the bar hides, and the same
  // request raised after the delay finds it inactive and shows it.
  if (gameObject()->ActiveSelf())
    HideAndReturn();
  else
    Show();
}

void WeaponChooseMobile::ForceShow() { Events::WeaponChooseStartRequest.Call(); }

void WeaponChooseMobile::OnRequestSwap() {
  Events::SwapWeaponRequested.Call(selectedButtonId);
  HideAndReturn();
}

void WeaponChooseMobile::OnRequestDrop() {
  Events::DropWeaponRequested.Call(selectedButtonId);
  HideAndReturn();
}

void WeaponChooseMobile::HideAndReturn() {
  Hide();
  // Hiding deactivates this object and its routines, so the return waits on a tween of its own.
  engine::Ref<WeaponChooseMobile> self(this);
  // The callback holds a Ref instead of a bare pointer, so a bar destroyed during the delay is
  // noticed and left alone.
  Tweens().NewSequence().AppendInterval(ReshowDelay).AppendCallback([self] {
    if (WeaponChooseMobile* chooser = self.Get()) chooser->ForceShow();
  });
}

}  // namespace Warden
