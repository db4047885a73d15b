/*
 * Runs the mission panel. A showing reads the theme, then SetUpMissions opens its buttons up to
 * activeMissions, and SelectLevelMenu preselects that mission and types its briefing. A click on a
 * mission changes userLevelNo, while Update pulses the button at activeMissions. OnPlay stores the
 * level and requests the loading screen. Two seconds after a showing, CheckNewGun may announce a
 * weapon, which UnlockNewGun opens in the shop.
 */
#include "game/menu/MissionSelection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Utf8.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/StoredIndex.h"
#include "game/menu/WeaponChoose.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SoundManager.h"
#include "game/mission/StatusKeys.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
const engine::Color kPulseGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kMissionsPerTheme = 5;

void SetButtonLook(engine::Button& button, bool open, const engine::Sprite& background) {
  button.SetInteractable(open);
  if (auto* image = button.GetComponent<engine::Image>()) {
    image->SetSprite(background);
    // Update may have left the button part way to grey, and it might not be the one pulsed this
    // time.
    image->SetColor(engine::Color::White());
  }
}
}  // namespace

void MissionSelection::Subscribe() { subscriptions.Add(Events::RequestMisions, this, &MissionSelection::Show); }

// Returns null when themeNo is outside the array, so callers test the pointer instead of the
// index.
missionsDetail* MissionSelection::Theme() {
  if (themeNo < 0 || themeNo >= static_cast<int>(missionsDetailArr.size())) return nullptr;
  return &missionsDetailArr[static_cast<size_t>(themeNo)];
}

void MissionSelection::OnStartShowing() {
  GetTime().SetTimeScale(1);
  // Counts showings of this panel, not missions played.
  missionCount = Store().GetInt("MissionCount") + 1;
  Store().SetInt("MissionCount", missionCount);
  if (missionCount == 2 || missionCount == 6 || missionCount == 11)
    engine::Log::Info("MissionSelection", "In-App Review Called");
  // The order matters: SetUpMissions needs themeNo and sets activeMissions, which SelectLevelMenu
  // then takes as the chosen level.
  themeNo = StoredIndex::Read("CurTheme", static_cast<int>(missionsDetailArr.size()));
  SetUpMissions();
  SelectLevelMenu(activeMissions);
  DelayAction(
      2, [this] { CheckNewGun(); }, true);
}

void MissionSelection::SetUpMissions() {
  for (auto& theme : missionsDetailArr) MenuObjects::SetActive(theme.themeHolder, false);
  missionsDetail* theme = Theme();
  if (!theme) return;
  MenuObjects::SetActive(theme->themeHolder, true);
  const std::string frontierKey = fmt::format("Theme{}FLevel", themeNo);
  // The limit is the smaller of five and the number of buttons, so a theme with three buttons
  // passes 3. For theme 2 the key is Theme2FLevel.
  activeMissions =
      StoredIndex::Read(frontierKey, std::min<int>(kMissionsPerTheme, static_cast<int>(theme->missionBtnsArr.size())));
  for (size_t i = 0; i < theme->missionBtnsArr.size(); ++i) {
    engine::Button* button = theme->missionBtnsArr[i].Get();
    if (!button) continue;
    // activeMissions is itself an open mission: at 2, the buttons 0, 1 and 2 are open and show 1,
    // 2 and 3.
    const bool open = static_cast<int>(i) <= activeMissions;
    SetButtonLook(*button, open, open ? unlockBtnBG : lockBtnBG);
    for (engine::Transform* child : button->transform()->Children()) {
      if (child->gameObject()->Name != "Text") continue;
      child->gameObject()->SetActive(open);
      if (auto* label = child->gameObject()->GetComponentInChildren<engine::Text>(true); label && open)
        label->SetText(std::to_string(i + 1));
    }
  }
  StartRoutine(TypeText(themeNameText, theme->themeName, 0.05f, 0.03f));
}

void MissionSelection::SelectLevelMenu(int levelNo) {
  userLevelNo = levelNo;
  if (missionsDetail* theme = Theme();
      theme && levelNo >= 0 && levelNo < static_cast<int>(theme->missionTargetArr.size()))
    _briefing =
        StartRoutine(TypeText(missionDetailText, theme->missionTargetArr[static_cast<size_t>(levelNo)], 0.1f, 0.005f));
  MenuObjects::SetActive(playBtn, true);
}

void MissionSelection::SelectLevel(int levelNo) {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  // Ends the briefing still being typed; otherwise two routines would overwrite each other's text
  // in the same label.
  StopRoutine(_briefing);
  SelectLevelMenu(levelNo);
}

// Takes the label and the string by value, because the routine goes on after its caller has
// returned and references could dangle.
engine::Routine MissionSelection::TypeText(engine::Ref<engine::Text> text, std::string typed, float delay,
                                           float pause) {
  if (!text) co_return;
  text->SetText(" ");
  co_await engine::RealSeconds{delay};
  std::string shown = " ";
  for (std::size_t i = 0; i < typed.size();) {
    // Checked again after each pause, since the label may have gone in the meantime.
    if (!text) co_return;
    // Steps by whole UTF-8 characters so that no letter is shown half; the minimum of 1 keeps the
    // loop moving if the length comes back as 0.
    const std::size_t length = std::max<std::size_t>(1, engine::Utf8::CharLength(typed, i));
    shown.append(typed, i, length);
    i += length;
    text->SetText(shown);
    SoundManager::PlayClip(Clip::TextTypeSound);
    co_await engine::RealSeconds{pause};
  }
}

void MissionSelection::Update() {
  missionsDetail* theme = Theme();
  if (!theme || activeMissions >= static_cast<int>(theme->missionBtnsArr.size())) return;
  engine::Button* button = theme->missionBtnsArr[static_cast<size_t>(activeMissions)].Get();
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) {
    // The blend runs from 0 to 1 and back in two seconds, reaching full grey half way.
    const float blend = engine::Mathf::PingPong(static_cast<float>(GetTime().UnscaledElapsed()), 1);
    image->SetColor(engine::Mathf::Lerp(engine::Color::White(), kPulseGrey, blend));
  }
}

void MissionSelection::OnPlay() {
  SoundManager::PlayClip(Clip::StartBtnSound);
  SoundManager::PlayClip(Clip::LoadingBGMusic);
  Store().SetInt("CurLevel", Store().HasKey("CurLevel") ? userLevelNo : activeMissions);
  Hide();
  // Themes count from 0 but the request from 1: theme 0 asks for 1, theme 3 for 4.
  Events::RequestMenuDownloading.Call(themeNo + 1);
}

void MissionSelection::OnBack() {
  SoundManager::PlayClip(Clip::CloseBtnSound);
  Events::RequestMenuLocation.Call();
  Hide();
}

// Announces at most one weapon per call: the lowest index from 1 to 9 whose price the coins cover
// and whose stored status is 0. With 500 coins, a weapon at 600 is passed over and a later one at
// 400 is taken.
void MissionSelection::CheckNewGun() {
  const int coins = CoinBalance::Read();
  // Weapon 0 is the free pistol every player owns, bought or not in the store's eyes.
  for (size_t p = 1; p < GunsPricesArr.size() && p < 10; ++p) {
    if (coins < GunsPricesArr[p] || Store().GetInt(StatusKeys::WeaponStatus(static_cast<int>(p))) != 0) continue;
    // Remembered for UnlockNewGun, which runs later from the notice.
    _announcedGun = static_cast<int>(p);
    SoundManager::PlayClip(Clip::PanelMoveSound);
    MenuObjects::SetActive(gunUnlockNotifyPanel, true);
    if (p < GunsImgsArr.size()) {
      if (GunImgHolder) GunImgHolder->SetSprite(GunsImgsArr[p]);
      if (GunImgShinerHolder) GunImgShinerHolder->SetSprite(GunsImgsArr[p]);
    }
    // Raises the price this check compares against, so the same weapon is not announced again
    // until the coins reach the higher figure.
    GunsPricesArr[p] += NoticePriceRaise;
    engine::Log::Info("MissionSelection", fmt::format("notice price {} coins {}", GunsPricesArr[p], coins));
    return;
  }
}

void MissionSelection::UnlockNewGun() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  MenuObjects::SetActive(gunUnlockNotifyPanel, false);
  Hide();
  // The shop is told which weapon to open at before the event asks for it to be shown.
  if (auto* shop = GetEngine().FindObjectOfType<UI::Menu::WeaponChoose>(true)) shop->OpenAt(_announcedGun);
  Events::RequestMenuWeapon.Call();
}

}  // namespace Warden
