/*
 * Fills the profile panel from the preference store and writes the player's edits back. An avatar
 * is stored as soon as it is picked, while the nickname waits for the confirm control and the
 * closing animation. Confirming with an empty field keeps the panel open.
 */
#include "game/menu/PlayerProfile.h"

#include <string>

#include "engine/net/Browser.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/StoredIndex.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

void PlayerProfile::Subscribe() { subscriptions.Add(Events::RequestMenuProfile, this, &PlayerProfile::Show); }

void PlayerProfile::OnStartShowing() {
  auto& store = engine::PreferenceStore::Current();
  if (nicknameIF) nicknameIF->SetCharacterLimit(NicknameLimit);
  if (store.HasKey(SaveLoad::PlayerNicknamKey)) {
    if (nicknameIF) nicknameIF->SetText(SaveLoad::PlayerNickname());
    // Reuses the button handler to set the check mark, so each such showing also stores the index
    // again and plays the click.
    if (!avatarCheckArr.empty())
      OnChnageAvatar(StoredIndex::Read(SaveLoad::PlayerAvatarKey, static_cast<int>(avatarCheckArr.size())));
  }
  if (store.HasKey("age") && ageIF) ageIF->SetText(std::to_string(store.GetInt("age")));
}

void PlayerProfile::OnChnageAvatar(int index) {
  // Clearing every mark first leaves at most one on, whichever was set before.
  for (const auto& check : avatarCheckArr) MenuObjects::SetActive(check, false);
  if (index >= 0 && index < static_cast<int>(avatarCheckArr.size()))
    MenuObjects::SetActive(avatarCheckArr[static_cast<size_t>(index)], true);
  SaveLoad::SetPlayerAvatar(index);
  SoundManager::PlayClip(Clip::ClickBtnSound);
}

void PlayerProfile::OnGoAhead() {
  if (!nicknameIF || nicknameIF->GetText().empty()) {
    MenuObjects::Play(nicknameAnim, "EmptyNicknameAmin");
    SoundManager::PlayClip(Clip::ClickBtnSound);
    return;
  }
  SoundManager::PlayClip(Clip::StartBtnSound);
  MenuObjects::Play(panelAnimator, "ProfilePanelAnimOut");
  DelayAction(
      0.15f, [] { SoundManager::PlayClip(Clip::PanelMoveSound); }, true);
  DelayAction(
      0.7f,
      [this] {
        // The field is read here, after the animation, and stored before the top bar refreshes so
        // that the bar can pick up the new name.
        if (nicknameIF) SaveLoad::SetPlayerNickname(nicknameIF->GetText());
        Hide();
        if (topBar) topBar->UpdateUserProfile();
      },
      true);
}

void PlayerProfile::ReadPrivacyPolicy() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  // The path brings its own leading slash, which is why the site setting must not end in one.
  engine::Browser::Open(privacyPolicySite + PrivacyPolicyPath);
}

}  // namespace Warden
