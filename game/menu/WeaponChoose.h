#pragma once
// The weapon shop: one weapon at a time on the turntable with its name, price and four stat
// bars; buys with coins and equips a bought weapon for the next mission.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/ShopPanel.h"
#include "game/weapons/WeaponTable.h"

namespace Warden::UI::Menu {

/// A weapon's four bar values, from the weapon table.
using Stats = WeaponBars;

/// One weapon as the shop shows it.
struct WeaponDetails {
  std::string WeaponName;
  /// Coins.
  int WeaponPrice = 0;
  /// Shown while the weapon is not bought.
  engine::Ref<engine::GameObject> WeaponLockImg;
  Stats WeaponStat;
};

class WeaponChoose : public ShopPanel {
 public:
  /// One record per weapon, weapon index order.
  std::vector<WeaponDetails> WeaponStatsArr;
  /// The 3D models by weapon index; each carries its weapon's tag.
  std::vector<engine::Ref<engine::GameObject>> weapons;
  /// The weapon shown.
  int weaponIndex = 0;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> damageBar;
  engine::Ref<engine::Image> rangeBar;
  engine::Ref<engine::Image> stabilityBar;
  engine::Ref<engine::Image> clipSizeBar;
  /// Plays on a purchase.
  engine::Ref<engine::ParticleSystem> gunUnlockEffect;
  /// The 3D stage, active exactly while the shop is shown.
  engine::Ref<engine::GameObject> weaponSelHolder;

 private:
  int _openAt = -1;

 public:
  /// Shows on RequestMenuWeapon.
  void Subscribe() override;
  /// Starts on the weapon asked for with OpenAt, else on the equipped one.
  void OnStartShowing() override;
  /// The next showing starts on weapon `index` (the new-gun notice's weapon).
  void OpenAt(int index) { _openAt = index; }

  /// A weapon button: spins the turntable and shows weapon `index` 0.4 s later.
  void OnGunSelection(int index);
  /// Buy.
  void OnUnlock();
  /// Equip: stores the weapon and its tag, back to the main menu after 1 s.
  void OnEquip();
  /// Back to the main menu after 1 s, storing nothing.
  void OnBack();

 protected:
  int ItemCount() const override;
  std::string StatusKey(int n) const override;
  engine::Ref<engine::GameObject> LockMarker(int n) const override;

 private:
  void UpdateWeaponDisplay();
  /// Eases `bar` from where it stands towards `value` over 1 s, stepping at the end of each frame.
  engine::Routine AnimateBar(engine::Ref<engine::Image> bar, float value);
  void StartBar(const engine::Ref<engine::Image>& bar, float value, float delay);
};

}  // namespace Warden::UI::Menu
