#pragma once
// The menu's top bar: nickname, avatar and coin balance, counted up when it changes, and the
// free-coins video controls shown while a rewarded video is ready.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasElement.h"

namespace Warden {

class TopBarManager : public Corvid::CanvasElement {
 public:
  engine::Ref<engine::Text> usernameText;
  /// Shows the chosen avatar picture.
  engine::Ref<engine::Image> avatarHolder;
  /// Avatar pictures by avatar index.
  std::vector<engine::Sprite> avatarsArr;
  engine::Ref<engine::Text> totalCoinsText;
  /// Labels of the next free-coins amount; the menu one is optional.
  engine::Ref<engine::Text> coinsAmountTopBarText;
  engine::Ref<engine::Text> coinsAmountMenuText;
  /// Free-coins video controls; the menu one is optional.
  engine::Ref<engine::GameObject> watchAdTopBtn;
  engine::Ref<engine::GameObject> watchAdMenuBtn;
  /// The bar's animation, enabled 0.5 s after the bar starts.
  engine::Ref<engine::Animator> animator;

  /// Refreshes the profile display.
  void Awake() override;
  /// Enables the animation after 0.5 s and counts the balance up from 0.
  void Start() override;
  /// Shows the free-coins controls exactly while a rewarded video is ready.
  void LateUpdate() override;

  /// Nickname (else "Bot") and avatar (else picture 0).
  void UpdateUserProfile();
  /// Counts the balance display from 0 up to the stored "totalCoins".
  void UpdateTotalCoins();
  /// Credits a free-coins video of `amount`; a non-zero `adCounter` sets the next-amount labels.
  void GrantFreeCoinsByAd(int amount, int adCounter);
  /// The free-coins control: asks the ad gateway for a rewarded video (reward kind 1).
  void WatchAdCoins();
  /// The bar's profile control: opens the profile panel.
  void OnProfile();
};

}  // namespace Warden
