/*
 * Runs one mission scene from its start to its unloading. Awake settles the saved indices, the
 * static flags and the start point, which OnEnable then needs to create the character and switch
 * on the level. After that events drive it: death and completion each pass a one-time flag, wait
 * in a routine, raise the event for their panel and end in PayOut, and completion also books the
 * progress. Replay, home and next mission release the clock first and then share LoadScene. The
 * time scale is derived from the paused and held flags, so neither reason can undo the other.
 */
#include "game/mission/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ImageEffects.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/menu/CoinCounter.h"
#include "game/menu/LandingScreen.h"
#include "game/mission/CameraFilters.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/TPSCamera.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

namespace {

// Highest valid indices, counted from 0: four themes of five levels. The music table in Start
// needs one entry per theme, and BookNextLevel tests for the last level with a literal 3.
constexpr int kLastTheme = 3;
constexpr int kLastLevel = 4;
constexpr const char* kPlayerTemplate = "_Players/Player";

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// A saved index used to pick scene content, kept inside 0..last.
int ReadIndex(const char* key, int last) {
  // The stored value itself is not corrected: with last = 4, a stored 7 is used as 4 and a stored
  // -2 as 0, and the warning comes back on each read.
  const int stored = Store().GetInt(key);
  const int index = std::clamp(stored, 0, last);
  if (index != stored)
    engine::Log::Warning("GameManager", fmt::format("\"{}\" holds {}, outside 0..{}; using {}", key, stored, last, index));
  return index;
}

// One key per theme, such as "Theme2FLevel", holding the index of the furthest level opened there.
std::string FrontierKey(int theme) { return fmt::format("Theme{}FLevel", theme); }

// The registered character template whose index is nearest to `index`, or empty when there is none.
std::string PlayerTemplate(int index) {
  const std::string wanted = kPlayerTemplate + std::to_string(index);
  if (engine::PrefabRegistry::Find(wanted)) return wanted;
  std::string best;
  int bestDistance = INT_MAX;
  for (const engine::Prefab* p : engine::PrefabRegistry::LoadAll(kPlayerTemplate)) {
    const std::string digits = p->path.substr(std::string(kPlayerTemplate).size());
    // Only paths that end in a plain number after the prefix count; this also keeps other text
    // away from atoi, which would read it as 0.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const int distance = std::abs(std::atoi(digits.c_str()) - index);
    // The strict comparison keeps the first of two equally near templates: for index 5 with 3 and
    // 7 registered, whichever LoadAll lists first wins.
    if (distance < bestDistance) bestDistance = distance, best = p->path;
  }
  if (best.empty())
    engine::Log::Error("GameManager", fmt::format("\"Player\" holds {} and no character template {}N exists", index, kPlayerTemplate));
  else
    engine::Log::Warning("GameManager", fmt::format("\"Player\" holds {} but there is no template {}; using {}", index, wanted, best));
  return best;
}

// The ad service plays the video and calls back OnAmmoRefilled (3) or DoubleRewardCallBack (2).
void ShowRewarded(int kind) {
  if (AdsController* ads = AdsController::Instance.Get()) ads->ShowRewardedAd(kind);
}

engine::ImageEffects* Effects(engine::Engine& e) { return e.FindObjectOfType<engine::ImageEffects>(true); }

}  // namespace

// The handlers are bound to this object, so OnDestroy has to clear them before it goes.
void GameManager::Subscribe() {
  subscriptions.Add(Events::GamePauseRequested, this, &GameManager::OnGamePauseRequested);
  subscriptions.Add(Events::GameResumeRequested, this, &GameManager::OnGameResumeRequested);
  subscriptions.Add(Events::GameReplayRequested, this, &GameManager::OnGameReplayRequested);
  subscriptions.Add(Events::GameLoadHomeSceneRequested, this, &GameManager::OnGameLoadHomeSceneRequested);
  subscriptions.Add(Events::PlayerDied, this, &GameManager::OnPlayerDied);
  subscriptions.Add(Events::GameCompleteRequested, this, &GameManager::OnGameCompleted);
  subscriptions.Add(Events::GameNextMissionRequested, this, &GameManager::OnNextMission);
  subscriptions.Add(Events::GamePlayerReviveRequested, this, &GameManager::OnRevivePlayer);
  subscriptions.Add(Events::GameAmmoRefillRequested, this, &GameManager::OnAmmoRefilled);
  subscriptions.Add(Events::ApplicationPaused, this, &GameManager::OnApplicationPaused);
  subscriptions.Add(Events::GameVictory, this, &GameManager::OnGameVictory);
}

void GameManager::Awake() {
  // The test values go through the store before anything reads it, so they are clamped like saved
  // ones and also reach OnEnable and Start.
  if (TestMood) {
    Store().SetInt("CurLevel", TestLevelNo);
    Store().SetInt("CurTheme", TestThemeNo);
  }
  // These flags are static and still hold what the previous mission left; a stale completed flag,
  // for one, would make OnGameCompleted return at once.
  _isGamePaused = _isGameFinished = _isGameCompleted = _isNextLevelRequested = _isNextMapRequested = false;
  // A mission left without a payout (Home from a panel) must not pay its kills to the next one.
  enemyKillCount = headShotCount = 0;
  const int level = ReadIndex("CurLevel", kLastLevel);
  if (level < static_cast<int>(playerPosArr.size()) && playerPosArr[level])
    playerCurrentPos = playerPosArr[level]->transform();
  else
    engine::Log::Error("GameManager", fmt::format("no start point for level {} in playerPosArr", level));
  Subscribe();
  GetEngine().pauseChanged.Subscribe(this, [this](bool away) { OnApplicationBackground(away); });
}

void GameManager::OnDestroy() {
  subscriptions.Clear();
  // However the mission scene goes, the next one must not start with a frozen clock or silent.
  LeaveMission();
  SetSilenced(false);
}

void GameManager::OnEnable() {
  // exchange returns the old value, so only the first enabling gets past this line; a later one
  // would otherwise create a second character.
  if (std::exchange(_set, true)) return;
  // The character has to exist before SetUpLevel, which moves it to the start point.
  CreatePlayer();
  for (auto& level : LevelsArr)
    if (level) level->SetActive(false);
  SetUpLevel(ReadIndex("CurTheme", kLastTheme), ReadIndex("CurLevel", kLastLevel));
}

void GameManager::CreatePlayer() {
  const std::string path = PlayerTemplate(SaveLoad::PlayerIndex());
  // With no template at all the mission still starts, and _player stays null; SetUpLevel checks
  // for that.
  if (path.empty()) return;
  _player = GetEngine().Instantiate(path);
  if (_player) _player->SetActive(true);
}

void GameManager::SetUpLevel(int theme, int level) {
  using K = engine::EffectKind;
  engine::ImageEffects* effects = Effects(GetEngine());
  // Half strength and half a second: the player can be shot from the first frame, so the
  // glitch must not hide the view.
  if (effects) effects->Flash(K::Glitch, engine::EffectPreset::Soft(), 0.5f);
  if (level < static_cast<int>(LevelsArr.size()) && LevelsArr[level]) LevelsArr[level]->SetActive(true);
  if (engine::Transform* start = playerCurrentPos.Get()) {
    // The start point's rotation goes to the camera and its position to the character.
    if (auto* camera = GetEngine().FindObjectOfType<TPSCamera>()) camera->transform()->SetRotation(start->Rotation());
    if (_player) _player->transform()->SetPosition(start->Position());
  }
  // Indices count from 0, so this is the third level of the first theme and the fourth level of
  // the third. The latter also gets the rain below, which covers every level of theme 2.
  const bool nightVision = (theme == 0 && level == 2) || (theme == 2 && level == 3);
  if (effects && nightVision) effects->Enable(K::NightVision, engine::EffectPreset::Full(), 1);
  if (effects && theme == 2) effects->Enable(K::RainDrops, 0.5f);
  if (theme == 0) StartRoutine(TutPlay());
}

void GameManager::Start() {
  SoundManager::PlayClip(Clip::MissionStartSound);
  // Ordered by theme index. ReadIndex keeps the index within 0..3, so the lookup stays inside the
  // table.
  static constexpr Clip kMusic[] = {Clip::CityBGMusic, Clip::DesertBGMusic, Clip::DockyardBGMusic, Clip::MountainBGMusic};
  SoundManager::PlayClip(kMusic[ReadIndex("CurTheme", kLastTheme)]);
  Events::WeaponChooseStartRequest.Call();
  ShowAdButtons();
}

void GameManager::LateUpdate() { ShowAdButtons(); }

void GameManager::ShowAdButtons() {
  const bool ready = AdsController::IsRewardedAdLoaded();
  if (AmmoRefillGPAdBtn) AmmoRefillGPAdBtn->SetActive(ready);
  if (doubleRewardBtn) doubleRewardBtn->SetActive(ready && !_doubleRewardPaid);
}

engine::Routine GameManager::TutPlay() {
  co_await engine::Seconds{1};
  // The flag is cleared only after the panel has been shown, so a scene without a panel does not
  // use up the hint.
  if (!startTutPanel || !LandingScreen::isFirstTimeTutCheck) co_return;
  SoundManager::PlayClip(Clip::StartBtnSound);
  startTutPanel->SetActive(true);
  LandingScreen::isFirstTimeTutCheck = false;
}

void GameManager::StartGame() {
  if (startTutPanel) startTutPanel->SetActive(false);
}

void GameManager::OnGamePauseRequested() {
  if (_isGamePaused || _isGameFinished) return;
  // Once the fight is over the panels on screen are the way on; a pause over them would only
  // stack a second set of buttons and a frozen clock on the counters.
  const PlayerBehaviour* player = PlayerBehaviour::instance.Get();
  // _isGameFinished is set only three seconds after the death, so _defeatStarted covers that gap;
  // _won does the same between the victory and the completion.
  if (_defeatStarted || _won || _isGameCompleted || (player && !player->IsAlive)) return;
  // The flag comes first because SettleTimeScale reads it; the event comes last so that its
  // handlers find the clock already stopped.
  _isGamePaused = true;
  SettleTimeScale();
  Events::GamePaused.Call();
}

void GameManager::OnGameVictory() { _won = true; }

void GameManager::OnApplicationPaused() { Events::GamePauseRequested.Call(); }

// A return with nothing paused lifts the silence at once, since no resume would follow to do it.
void GameManager::OnApplicationBackground(bool away) {
  // A mission that would not pause (won, lost) has nothing to come back to but its panels.
  SetSilenced(away || _isGamePaused);
}

void GameManager::SetSilenced(bool silenced) {
  // The audio system is told only about changes, so resume and OnDestroy can ask for sound without
  // knowing the current state.
  if (silenced == _silenced) return;
  _silenced = silenced;
  GetEngine().GetService<engine::AudioSystem>().SetPaused(silenced);
}

void GameManager::OnGameResumeRequested() {
  if (!_isGamePaused) return;
  _isGamePaused = false;
  SettleTimeScale();
  SetSilenced(false);
  Events::GameResumed.Call();
}

// The one place in this class that sets the time scale. If the player resumes while an offer holds
// time, the scale stays 0 until HoldTime(false).
void GameManager::SettleTimeScale() { GetTime().SetTimeScale(_isGamePaused || _timeHeld ? 0 : 1); }

void GameManager::HoldTime(bool hold) {
  _timeHeld = hold;
  SettleTimeScale();
}

void GameManager::LeaveMission() {
  _isGamePaused = false;
  _timeHeld = false;
  SettleTimeScale();
}

void GameManager::StopPlayer() {
  if (PlayerBehaviour* player = PlayerBehaviour::instance.Get()) player->StopPlayerMovement();
}

void GameManager::OnPlayerDied() {
  if (_isGameFinished || _defeatStarted) return;
  _defeatStarted = true;
  // The handle is kept so that OnRevivePlayer can stop the countdown.
  _defeat = StartRoutine(FinishGame());
}

engine::Routine GameManager::FinishGame() {
  co_await engine::Seconds{3};
  _isGameFinished = true;
  Events::GameDefeat.Call();
  StartRoutine(ShowFinishedPanel(5));
}

engine::Routine GameManager::ShowFinishedPanel(float delay) {
  StopPlayer();
  co_await engine::Seconds{delay};
  // The event opens the result panel before PayOut starts counting on its labels.
  Events::GameFinished.Call();
  PayOut(false);
}

void GameManager::OnGameCompleted() {
  if (_isGameCompleted) return;
  _isGameCompleted = true;
  // Done before the wait, so the enemies are already switched off during the two seconds to the
  // panel.
  for (EnemyBehaviour* enemy : GetEngine().FindObjectsOfType<EnemyBehaviour>()) enemy->SetEnabled(false);
  engine::Log::Info("GameManager", "Mission complete called");
  StartRoutine(CallGameCompEvent(2));
}

engine::Routine GameManager::CallGameCompEvent(float delay) {
  StopPlayer();
  co_await engine::Seconds{delay};
  Events::GameCompleted.Call();
  // Booking follows the event, so GameCompleted is raised while the store still names the level
  // just won.
  EnableNextLevel();
  PayOut(true);
}

void GameManager::PayOut(bool completed) {
  // Counts are held where no score can overflow, far above any mission's.
  const int kills = std::clamp(enemyKillCount, 0, 1'000'000), heads = std::clamp(headShotCount, 0, 1'000'000);
  const int killScore = 50 * kills, headScore = 100 * heads;
  // With 4 kills and 2 head hits the kill score is 200 and the head score 200. A loss pays 400; a
  // win adds 25 per kill and pays 500.
  const int missionScore = completed ? killScore + headScore + 25 * kills : headScore + killScore;
  // Booked before the counters start: the total shown is the one stored.
  const int total = CoinBalance::Add(missionScore);
  if (completed) {
    // Kept in a member because DoubleRewardCallBack pays it again later; a loss leaves it
    // unchanged.
    bonusScore = 25 * kills;
    // The delays grow by half a second, so each counter starts about when the one before it ends
    // and the total comes last.
    StartRoutine(ShowCounterNumbers(1.5f, 0, bonusScore, 0.5f, vBonusReward));
    StartRoutine(ShowCounterNumbers(2, 0, killScore, 0.5f, vEnemyKilled));
    StartRoutine(ShowCounterNumbers(2.5f, 0, missionScore, 0.5f, vMissionScore));
    StartRoutine(ShowCounterNumbers(3, 0, headScore, 0.5f, vHeadShot));
    StartRoutine(ShowCounterNumbers(3.5f, 0, total, 1, vTotal));
  } else {
    StartRoutine(ShowCounterNumbers(1.5f, 0, killScore, 0.5f, dEnemyKilled));
    StartRoutine(ShowCounterNumbers(2, 0, missionScore, 0.5f, dMissionScore));
    StartRoutine(ShowCounterNumbers(2.5f, 0, headScore, 0.5f, dHeadShot));
    StartRoutine(ShowCounterNumbers(3, 0, total, 1, dTotal));
  }
  // Cleared once the scores are computed, so that a second payout in the same scene cannot pay
  // these kills again.
  enemyKillCount = 0;
  headShotCount = 0;
}

// Not a coroutine itself: it hands back the routine made by CoinCounter, which the caller has to
// start.
engine::Routine GameManager::ShowCounterNumbers(float delay, int start, int target, float duration,
                                                engine::Ref<engine::Text> label) {
  return CoinCounter::Count(GetTime(), start, target, delay, duration, std::move(label), true);
}

void GameManager::EnableNextLevel() {
  // One booking computed from the stored progress inside it, so no other writer comes between.
  Store().Transact([this] { BookNextLevel(); });
  engine::Log::Info("GameManager", fmt::format("Current Level: {}", Store().GetInt("CurLevel")));
  _isNextLevelRequested = true;
}

void GameManager::BookNextLevel() {
  const int level = ReadIndex("CurLevel", kLastLevel);
  const int theme = ReadIndex("CurTheme", kLastTheme);
  // Remembered before the keys change, because a replay has to put this theme and level back.
  _booked = true;
  _bookedTheme = theme;
  _bookedLevel = level;
  // Level 4 is the last of a theme. Winning it in theme 0 stores theme 1, level 0; in theme 3 the
  // theme stays and only the level returns to 0.
  if (level > 3) {
    if (theme < kLastTheme) {
      // Maps and missions already opened stay open.
      const int next = theme + 1;
      Store().SetInt("CurTheme", next);
      if (!Store().HasKey(FrontierKey(next))) Store().SetInt(FrontierKey(next), 0);
      Store().SetInt("FinalTheme", std::max(Store().GetInt("FinalTheme"), next));
    }
    _isNextMapRequested = true;
    Store().SetInt("CurLevel", 0);
  } else if (level == Store().GetInt(FrontierKey(theme))) {
    // Reached only when the level won is the furthest one opened. With the frontier at 2, winning
    // level 2 moves both keys to 3, while winning level 1 again changes neither.
    Store().SetInt("CurLevel", level + 1);
    Store().SetInt(FrontierKey(theme), level + 1);
  }
}

void GameManager::OnGameReplayRequested() {
  TurnOff_Camera_Filters();
  // The level just won is played again; the unlocked frontier stays where the win put it.
  if (_isNextLevelRequested && _booked) {
    // After a win in theme 0, level 4 the store names theme 1, level 0; this writes 0 and 4 back.
    Store().SetInt("CurTheme", _bookedTheme);
    Store().SetInt("CurLevel", _bookedLevel);
  }
  engine::Log::Info("GameManager", fmt::format("Current Level Replay: {}", Store().GetInt("CurLevel")));
  // Has to come before LoadScene, whose short wait runs on game time and would not end at time
  // scale 0.
  LeaveMission();
  Events::GameReplay.Call();
  // The reloaded scene picks its level from the store in Awake, so the keys above must be written
  // by now.
  StartRoutine(LoadScene(gameObject()->GetScene()->BuildIndex()));
}

void GameManager::OnGameLoadHomeSceneRequested() {
  TurnOff_Camera_Filters();
  // The flag is static and would otherwise reach the menu scene, where the landing screen reads
  // it; OnNextMission leaves it set for that purpose.
  _isNextLevelRequested = false;
  LeaveMission();
  Events::GameLoadHomeScene.Call();
  StartRoutine(LoadScene(0));
}

void GameManager::OnNextMission() {
  TurnOff_Camera_Filters();
  LeaveMission();
  StartRoutine(LoadScene(0));
}

engine::Routine GameManager::LoadScene(int index) {
  // Raised ahead of the wait, so handlers can react while this scene is still running.
  Events::SceneUnload.Call();
  co_await engine::Seconds{0.1f};
  auto load = GetEngine().Scenes().LoadSceneAsync(index);
  if (!load) co_return;
  load->SetAllowSceneActivation(false);
  while (!load->IsDone()) {
    // Activation is withheld until the load reports 0.9, so the scenes do not switch earlier; the
    // loop then runs on until the load is done.
    if (load->Progress() >= 0.9f) load->SetAllowSceneActivation(true);
    co_await engine::NextFrame{};
  }
}

void GameManager::OnRevivePlayer() {
  // A player brought back before the defeat panel showed is not then declared lost.
  StopRoutine(_defeat);
  _isGameFinished = false;
  // With both flags down, a later death can start the defeat sequence again and the mission can be
  // paused again.
  _defeatStarted = false;
  PlayerBehaviour* player = PlayerBehaviour::instance.Get();
  if (!player) return;
  player->Revived();
  if (engine::Transform* start = playerCurrentPos.Get()) {
    player->transform()->SetPosition(start->Position());
    player->transform()->SetRotation(start->Rotation());
  }
}

void GameManager::OnAmmoRefilled() {
  // Comes before the player check, so the clock runs again even when there is no player to refill.
  HoldTime(false);
  SoundManager::PlayClip(Clip::ClickBtnSound);
  PlayerBehaviour* player = PlayerBehaviour::instance.Get();
  if (!player) return;
  // Adds to what is left: 12 bullets and a magazine of 30 make 42.
  if (PlayerWeapon* weapon = player->CurrentWeaponBehaviour()) weapon->BulletsAmount += weapon->MagCapacity;
  Events::PlayerFire.Call();
  Events::ReloadRequested.Call();
  SoundManager::PlayClip(Clip::LootPickUpSound);
}

void GameManager::OnRewardedVideoClosed() { HoldTime(false); }

void GameManager::AdAmmoRefillReq() {
  // The button follows readiness once a frame, so it is asked again at the moment of the press.
  if (!AdsController::IsRewardedAdLoaded()) return;
  ShowRewarded(3);
}

void GameManager::DoubleRewardReq() {
  if (!AdsController::IsRewardedAdLoaded()) return;
  ShowRewarded(2);
}

void GameManager::DoubleRewardCallBack() {
  const int total = CoinBalance::Add(bonusScore);
  // The label counts up from 0 to the new stored total, not from the old total.
  StartRoutine(ShowCounterNumbers(1, 0, total, 1, vTotal));
  // ShowAdButtons runs every frame and would switch the button back on without this flag.
  _doubleRewardPaid = true;
  if (doubleRewardBtn) doubleRewardBtn->SetActive(false);
}

void GameManager::TurnOff_Camera_Filters() { CameraFilters::TurnOff(GetEngine()); }

}  // namespace Warden
