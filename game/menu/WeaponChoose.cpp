/*
 * Runs the weapon shop on top of ShopPanel, which calls back for the item count, status keys and
 * lock markers. weaponIndex is the shared state: opening or a weapon button sets it,
 * UpdateWeaponDisplay draws it, and OnUnlock and OnEquip act on it. Display changes are mostly
 * delayed actions, so a click and its visible result lie some tenths of a second apart.
 */
#include "game/menu/WeaponChoose.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/SimpleRotator.h"
#include "game/menu/StoredIndex.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"
#include "game/mission/StatusKeys.h"

namespace Warden::UI::Menu {

using Corvid::Events;
using Clip = SoundManager::ClipName;

void WeaponChoose::Subscribe() { subscriptions.Add(Events::RequestMenuWeapon, this, &WeaponChoose::Show); }

// The shorter list decides, so an index below this count is valid in both the models and the
// records.
int WeaponChoose::ItemCount() const { return static_cast<int>(std::min(weapons.size(), WeaponStatsArr.size())); }

std::string WeaponChoose::StatusKey(int n) const { return StatusKeys::WeaponStatus(n); }

engine::Ref<engine::GameObject> WeaponChoose::LockMarker(int n) const {
  return n >= 0 && n < static_cast<int>(WeaponStatsArr.size()) ? WeaponStatsArr[static_cast<size_t>(n)].WeaponLockImg
                                                               : engine::Ref<engine::GameObject>();
}

void WeaponChoose::OnStartShowing() {
  SoundManager::PlayClip(Clip::GunSelectionBGMusic);
  if (gunUnlockEffect) gunUnlockEffect->Stop();
  // A request from OpenAt wins only if it is in range; otherwise the stored gun is used, and
  // StoredIndex clamps that.
  weaponIndex = _openAt >= 0 && _openAt < ItemCount() ? _openAt : StoredIndex::Read("SelectedGun", ItemCount());
  // The request serves one showing; left set, it would override the equipped weapon at later
  // openings.
  _openAt = -1;
  MenuObjects::SetActive(weaponSelHolder, true);
  DelayAction(
      0.2f, [this] { SetTurntableSpeed(1); }, true);
  UpdateWeaponDisplay();
  DelayAction(
      0.5f, [this] { MenuObjects::Play(animator, "WeaponSelAnimIn"); }, true);
  RefreshAll({});
  UpdateWeaponDisplay();
  ShowState(weaponIndex);
}

void WeaponChoose::UpdateWeaponDisplay() {
  // Also covers an empty shop, where StoredIndex::Read gives index 0 with no record behind it.
  if (weaponIndex < 0 || weaponIndex >= ItemCount()) return;
  const WeaponDetails& weapon = WeaponStatsArr[static_cast<size_t>(weaponIndex)];
  if (nameText) nameText->SetText(weapon.WeaponName);
  if (priceText) priceText->SetText(std::to_string(weapon.WeaponPrice));
  for (size_t i = 0; i < weapons.size(); ++i) MenuObjects::SetActive(weapons[i], static_cast<int>(i) == weaponIndex);
  // The delays stagger the bars, so they start one after another 0.2 s apart.
  StartBar(damageBar, weapon.WeaponStat.damage, 0.1f);
  StartBar(rangeBar, weapon.WeaponStat.range, 0.3f);
  StartBar(stabilityBar, weapon.WeaponStat.stability, 0.5f);
  StartBar(clipSizeBar, weapon.WeaponStat.clipSize, 0.7f);
}

void WeaponChoose::StartBar(const engine::Ref<engine::Image>& bar, float value, float delay) {
  // `bar` is captured by copy because the action runs after this call, when the caller's reference
  // need not be valid. AnimateBar takes it by value for the same reason.
  DelayAction(
      delay, [this, bar, value] { StartRoutine(AnimateBar(bar, value)); }, true);
}

engine::Routine WeaponChoose::AnimateBar(engine::Ref<engine::Image> bar, float value) {
  for (float elapsed = 0; elapsed < 1;) {
    co_await engine::EndOfFrame{};
    // The image may be gone after a wait, so it is checked on each pass before use.
    if (!bar) co_return;
    // Each step starts from the current fill, not the original one, so the factor applies to the
    // remaining gap. At elapsed 0.5 a bar at 0.2 heading for 0.8 moves to 0.5; the first step has
    // factor 0 and moves nothing.
    bar->SetFillAmount(engine::Mathf::Lerp(bar->FillAmount(), value, elapsed / 1.0f));
    elapsed += GetTime().DeltaTime();
  }
}

void WeaponChoose::OnGunSelection(int index) {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  SetTurntableSpeed(15);
  DelayAction(
      0.4f,
      [this, index] {
        // Until this runs weaponIndex still names the old weapon, so a purchase made during the
        // fast spin is for the one still displayed.
        weaponIndex = index;
        UpdateWeaponDisplay();
        SetTurntableSpeed(1);
        ShowState(index);
      },
      true);
}

void WeaponChoose::OnUnlock() {
  if (weaponIndex < 0 || weaponIndex >= ItemCount()) return;
  Buy(weaponIndex, WeaponStatsArr[static_cast<size_t>(weaponIndex)].WeaponPrice, gunUnlockEffect, 2, "CoinsOutAnim");
}

void WeaponChoose::OnEquip() {
  Leave("WeaponSelAnimOut", Clip::StartBtnSound, weaponSelHolder, [this] {
    // The index is read when this callback runs, not at the click. A missing model skips only the
    // tag; the index is stored either way.
    if (weaponIndex >= 0 && weaponIndex < static_cast<int>(weapons.size()) && weapons[static_cast<size_t>(weaponIndex)])
      SaveLoad::SetWeaponTag(weapons[static_cast<size_t>(weaponIndex)]->Tag());
    engine::PreferenceStore::Current().SetInt("SelectedGun", weaponIndex);
  });
}

void WeaponChoose::OnBack() { Leave("WeaponSelAnimOut", Clip::CloseBtnSound, weaponSelHolder, {}); }

}  // namespace Warden::UI::Menu
