/*
 * Runs the main menu and its ways out. Play, Guns and Players start the closing animation and call
 * Leave after a second, which raises the next screen's event and hides the menu. Settings and
 * Profile only raise their event, so the menu stays up beneath them.
 */
#include "game/menu/Menu.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

void Menu::Subscribe() { subscriptions.Add(Events::RequestMenu, this, &Menu::Show); }

void Menu::OnStartShowing() {
  SaveLoad::DefaultAutoShootOn();
  SoundManager::PlayClip(Clip::LandingScreenMusic);
  MenuObjects::SetActive(menuHolder, true);
  DelayAction(
      0.4f, [this] { MenuObjects::Play(animator, "MenuCompoIn"); }, true);
  DelayAction(
      3,
      [] {
        // The nickname is looked up when the delay ends, so one stored during those 3 s keeps the
        // profile panel closed.
        if (!engine::PreferenceStore::Current().HasKey("nickname")) Events::RequestMenuProfile.Call();
      },
      true);
}

void Menu::Leave(Corvid::Event<>& next) {
  next.Call();
  Hide();
  MenuObjects::SetActive(menuHolder, false);
}

void Menu::OnPlay() {
  SoundManager::PlayClip(Clip::StartBtnSound);
  MenuObjects::Play(animator, "MenuCompoOut");
  DelayAction(
      1,
      [this] {
        auto& store = engine::PreferenceStore::Current();
        // Tests for the key, not its value, because 0 is a valid weapon index. Tag and index are
        // written together so that both name the same weapon.
        if (!store.HasKey("SelectedGun")) {
          SaveLoad::SetWeaponTag("TT33");
          store.SetInt("SelectedGun", 0);
        }
        Leave(Events::RequestMenuLocation);
      },
      true);
}

void Menu::LeaveForShop(Corvid::Event<>& next) {
  MenuObjects::Play(animator, "MenuCompoOut");
  SoundManager::PlayClip(Clip::ClickBtnSound);
  SoundManager::PlayClip(Clip::GunSelectionBGMusic);
  // Holds the event by reference, so it must outlive the delay; both callers pass one reached
  // through Events.
  DelayAction(
      1, [this, &next] { Leave(next); }, true);
}

void Menu::OnGuns() { LeaveForShop(Events::RequestMenuWeapon); }

void Menu::OnPlayers() { LeaveForShop(Events::RequestMenuPlayers); }

void Menu::OnSettings() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  Events::RequestMenuSettings.Call();
  SoundManager::PlayClip(Clip::PanelMoveSound);
}

void Menu::OnProfile() {
  if (topBar) topBar->UpdateUserProfile();
  SoundManager::PlayClip(Clip::ClickBtnSound);
  Events::RequestMenuProfile.Call();
  SoundManager::PlayClip(Clip::PanelMoveSound);
}

}  // namespace Warden
