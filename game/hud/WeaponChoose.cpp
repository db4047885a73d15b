/*
 * Fills two weapon buttons from the player's slots and keeps track of the selected id. Showing the
 * panel, selecting and deselecting all end in UpdateButtonsInfo, which reads the slots afresh and
 * stores the slot index in each button it assigns. The callback ids are kept beside their button,
 * so Unsubscribe can remove just what Subscribe added.
 */
#include "game/hud/WeaponChoose.h"

#include <string>

#include "game/mission/SaveLoad.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

void WeaponChoose::Subscribe() {
  MissionPanel::Subscribe();
  for (const auto& ref : buttons) {
    WeaponChooseButton* b = ref.Get();
    if (!b) continue;
    _subscriptions.push_back({ref, b->onSelected.Subscribe(this, [this](int id) { OnButtonSelected(id); }),
                              b->onDeselected.Subscribe(this, [this](int id) { OnButtonDeselected(id); })});
  }
}

void WeaponChoose::Unsubscribe() {
  MissionPanel::Unsubscribe();
  for (const ButtonSubscription& s : _subscriptions) {
    if (WeaponChooseButton* b = s.button.Get()) {
      b->onSelected.Unsubscribe(s.first);
      b->onDeselected.Unsubscribe(s.second);
    }
  }
  _subscriptions.clear();
}

void WeaponChoose::OnStartShowing() {
  selectedButtonId = -1;
  UpdateButtonsInfo();
}

void WeaponChoose::OnButtonSelected(int id) {
  selectedButtonId = id;
  UpdateButtonsInfo();
}

void WeaponChoose::OnButtonDeselected(int) {
  selectedButtonId = -1;
  UpdateButtonsInfo();
}

void WeaponChoose::Fill(WeaponChooseButton& button, const PlayerWeapon* weapon) {
  if (!weapon) {
    button.SetInfo("", "");
    button.SetWeaponIcon(nullptr, selectedButtonId);
    return;
  }
  const std::string& tag = weapon->gameObject()->Tag();
  // One total, unlike the split ammunition counter: 30 in the magazine and 90 in reserve show as
  // 120.
  button.SetInfo(std::to_string(weapon->BulletsInMag + weapon->BulletsAmount), tag);
  button.SetWeaponIcon(weaponIcons ? weaponIcons->GetIcon(tag) : nullptr, selectedButtonId);
}

void WeaponChoose::UpdateButtonsInfo() {
  const std::string tag = SaveLoad::WeaponTag();
  // With no saved weapon tag, both buttons keep what they showed before.
  if (tag.empty()) return;
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  // A static empty list gives `slots` something to refer to when there is no player; both loops
  // then run zero times and the second button is blanked.
  static const std::vector<engine::Ref<PlayerWeapon>> kNoSlots;
  const auto& slots = player ? player->weaponSettings.AllWeapons : kNoSlots;
  WeaponChooseButton* first = buttons.size() > 0 ? buttons[0].Get() : nullptr;
  WeaponChooseButton* second = buttons.size() > 1 ? buttons[1].Get() : nullptr;
  int shown = -1;
  if (first) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      const PlayerWeapon* weapon = slots[i].Get();
      if (!weapon || !weapon->gameObject()->CompareTag(tag)) continue;
      Fill(*first, weapon);  // highlighted by the id the button had before
      first->buttonID = shown = i;
      break;
    }
  }
  if (second) {
    // The next gun carried from slot 1 on, never the one the first button already stands for.
    int other = -1;
    // Slot 0 is skipped here, so the second button never offers it. With guns in slots 0, 1 and 2,
    // a saved tag matching slot 1 puts slot 2 here, and one matching slot 0 puts slot 1.
    for (int i = 1; i < static_cast<int>(slots.size()) && other < 0; ++i)
      if (slots[i] && i != shown) other = i;
    Fill(*second, other >= 0 ? slots[other].Get() : nullptr);
    // Stays -1 when no other gun was found, alongside the empty text and null icon from Fill.
    second->buttonID = other;
  }
}

}  // namespace Warden
