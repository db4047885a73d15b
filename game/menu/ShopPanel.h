#pragma once
// What the weapon shop and the character panel share: bought state kept under a status key per
// item, the owned/locked controls, purchases against "totalCoins", and the turntable.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasElement.h"
#include "game/mission/SoundManager.h"

namespace Warden {

class SimpleRotator;
class TopBarManager;

class ShopPanel : public Corvid::CanvasElement {
 public:
  /// Tell the player that the shown item is locked or owned.
  engine::Ref<engine::GameObject> lockedText;
  engine::Ref<engine::GameObject> unlockedText;
  /// The Buy control: its image and first child make it visible and clickable.
  engine::Ref<engine::Button> unlockBtn;
  /// The Equip control.
  engine::Ref<engine::GameObject> equipBtn;
  /// The panel's animation.
  engine::Ref<engine::Animator> animator;
  /// The scene's top bar, whose coins count again after a purchase.
  engine::Ref<TopBarManager> topBar;
  /// The scene's turntable.
  engine::Ref<SimpleRotator> rotator;
  /// Says why a purchase was refused ("Not enough coins: 350 more needed") for
  /// ShortfallSeconds; empty otherwise.
  engine::Ref<engine::Text> shortfallText;
  /// Real seconds a refusal stays on screen.
  static constexpr float ShortfallSeconds = 2.5f;

 protected:
  /// Items on offer (models).
  virtual int ItemCount() const = 0;
  /// "WeaponStatus"+n or "PlayerStatus"+n.
  virtual std::string StatusKey(int n) const = 0;
  /// Item n's lock marker.
  virtual engine::Ref<engine::GameObject> LockMarker(int n) const = 0;

  /// Whether item n is bought.
  bool IsBought(int n) const;
  /// The shared controls and n's lock marker in the bought (or locked) state.
  void ShowControls(int n, bool bought);
  /// First visit ever: item 0 owned, the rest locked (with `firstVisitLog` per item when given);
  /// otherwise every item's marker by its stored state, the shared controls ending on the last.
  void RefreshAll(std::string_view firstVisitLog);
  /// Item n's stored state on the controls.
  void ShowState(int n);
  /// Buys item n for `price` when the balance covers it; else the click, `outOfCoinsState` and
  /// the shortfall on screen.
  /// `effect` plays for `effectSeconds`.
  void Buy(int n, int price, const engine::Ref<engine::ParticleSystem>& effect, float effectSeconds,
           std::string_view outOfCoinsState);
  /// The turntable's speed, when there is one.
  void SetTurntableSpeed(float speed);
  /// Plays `outState`, `sound` and the menu music; after 1 s raises RequestMenu, runs `store`
  /// (may be empty), deactivates `stage` and hides the panel.
  void Leave(std::string_view outState, SoundManager::ClipName sound, const engine::Ref<engine::GameObject>& stage,
             std::function<void()> store);

 private:
  void ShowShortfall(int missing);

  int _shortfallShown = 0;  // refusals so far: a later one outlives an earlier one's timer
};

}  // namespace Warden
