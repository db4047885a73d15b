#pragma once
// The touch weapon bar: on screen for the whole mission; a tap on a button swaps, a one-second
// hold drops, and after each action the bar hides and comes back half a second later.
#include "game/hud/WeaponChoose.h"

namespace Warden {

class WeaponChooseMobile : public WeaponChoose {
 public:
  /// Game seconds between an action (or a refresh) and the bar's return.
  static constexpr float ReshowDelay = 0.5f;

  /// Also binds the start request to TryShow and every mobile button's swap and drop.
  void Subscribe() override;
  void Unsubscribe() override;
  /// Shows; when already showing, hides and comes back ReshowDelay later.
  void TryShow();
  /// Raises WeaponChooseStartRequest.
  void ForceShow();
  /// Raises SwapWeaponRequested with the selected slot, hides and comes back.
  void OnRequestSwap();
  /// Raises DropWeaponRequested with the selected slot, hides and comes back.
  void OnRequestDrop();

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  void HideAndReturn();

  std::vector<ButtonSubscription> _requests;
};

}  // namespace Warden
