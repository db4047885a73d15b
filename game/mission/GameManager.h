#pragma once
// The mission controller: creates the player's character, switches on the level, starts the
// theme's music and filters, then answers pause, resume, replay, home, next mission, death,
// completion, revive, refill and double reward; it pays out, books the progress and loads scenes.
//
// Indices read from the store ("CurTheme", "CurLevel", "Player") that are out of range are
// clamped to the nearest valid value with a warning naming the key.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"

namespace Warden {

class GameManager : public Corvid::Base {
 public:
  /// The mission is paused by the player.
  static bool IsGamePaused() { return _isGamePaused; }
  static void SetIsGamePaused(bool value) { _isGamePaused = value; }
  /// The mission is lost and the defeat sequence runs.
  static bool IsGameFinished() { return _isGameFinished; }
  static void SetIsGameFinished(bool value) { _isGameFinished = value; }
  /// The mission is won; completion runs once.
  static bool IsGameCompleted() { return _isGameCompleted; }
  static void SetIsGameCompleted(bool value) { _isGameCompleted = value; }
  /// A level was completed in this run (read by the landing screen).
  static bool IsNextLevelRequested() { return _isNextLevelRequested; }
  static void SetIsNextLevelRequested(bool value) { _isNextLevelRequested = value; }
  /// The completion finished a theme (read by the landing screen).
  static bool IsNextMapRequested() { return _isNextMapRequested; }
  static void SetIsNextMapRequested(bool value) { _isNextMapRequested = value; }

  /// Enemy soldiers killed in this mission.
  static inline int enemyKillCount = 0;
  /// Head hits on enemy soldiers in this mission.
  static inline int headShotCount = 0;

  /// Test switch: the test theme and level overwrite the saved ones at start.
  bool TestMood = false;
  int TestThemeNo = 0;
  int TestLevelNo = 0;
  /// One root object per level of this theme (0..4), and one start point per level.
  std::vector<engine::Ref<engine::GameObject>> LevelsArr;
  std::vector<engine::Ref<engine::GameObject>> playerPosArr;
  /// Counters of the result panel after a lost mission (`dBonusReward` is not written).
  engine::Ref<engine::Text> dBonusReward, dEnemyKilled, dMissionScore, dHeadShot, dTotal;
  /// Counters of the completion panel.
  engine::Ref<engine::Text> vBonusReward, vEnemyKilled, vMissionScore, vHeadShot, vTotal;
  /// The first-play hint panel (city only).
  engine::Ref<engine::GameObject> startTutPanel;
  /// The refill-by-video and double-reward buttons, shown exactly while a rewarded video is ready
  /// (the double reward only until it has been paid).
  engine::Ref<engine::GameObject> AmmoRefillGPAdBtn;
  engine::Ref<engine::GameObject> doubleRewardBtn;

  /// The start point of the current level.
  engine::Ref<engine::Transform> playerCurrentPos;
  /// The completion bonus of this mission (25 per kill).
  int bonusScore = 0;

  /// Test values, flags, the start point and the subscriptions.
  void Awake() override;
  /// The player's character, the level and its filters (once).
  void OnEnable() override;
  /// Start sound and music, the weapon chooser, the ad buttons.
  void Start() override;
  /// The ad buttons follow the gateway's readiness, which the first mission of a run reaches
  /// only a few seconds in.
  void LateUpdate() override;
  /// Removes the subscriptions.
  void OnDestroy() override;

  /// Time scale 0 and GamePaused, unless paused already or the fight is over: the soldier is
  /// down or the mission is won (the panels on screen keep working).
  void OnGamePauseRequested();
  /// The last enemy died: from here on nothing pauses.
  void OnGameVictory();
  /// The application lost the focus or went to the background: asks for a pause, as the pause
  /// key does, so the mission does not play on unattended. Coming back resumes nothing.
  void OnApplicationPaused();
  /// The application went to the background (true) or came back: the mission's sound and music
  /// fall silent and stay so after the return until the player resumes a paused mission.
  void OnApplicationBackground(bool away);
  /// GameResumed, when paused; time runs again unless an offer still holds it.
  void OnGameResumeRequested();
  /// Filters off; after a completion the level just won again; GameReplay; reloads this scene.
  void OnGameReplayRequested();
  /// Filters off; clears IsNextLevelRequested; GameLoadHomeScene; loads the menu scene.
  void OnGameLoadHomeSceneRequested();
  /// Starts the defeat sequence (3 s, GameDefeat, 5 s, GameFinished and the payout) once.
  void OnPlayerDied();
  /// Runs the completion once: enemies off, 2 s, GameCompleted, booking and payout.
  void OnGameCompleted();
  /// Filters off; loads the menu scene with the completion flags kept.
  void OnNextMission();
  /// Revives the player at the level's start point.
  void OnRevivePlayer();
  /// The refill after a rewarded video (kind 3): a magazine more, the player reloads.
  void OnAmmoRefilled();
  /// A rewarded video left the screen, paid or skipped: time as the player sees it again.
  void OnRewardedVideoClosed();
  /// An offer on screen holds time still (true) or lets it go (false); either way the time scale
  /// then follows what is showing: 0 while paused or held, else 1.
  void HoldTime(bool hold);

  /// Asks for a rewarded video of kind 3 when one is ready.
  void AdAmmoRefillReq();
  /// Asks for a rewarded video of kind 2 when one is ready.
  void DoubleRewardReq();
  /// Pays the bonus once more and counts the total up again.
  void DoubleRewardCallBack();
  /// Hides the first-play hint panel.
  void StartGame();
  /// Every camera filter off.
  void TurnOff_Camera_Filters();
  /// Books a completion into the saved progress.
  void EnableNextLevel();
  /// The progress keys of EnableNextLevel, inside its booking.
  void BookNextLevel();

  /// Counts `label` from `start` up to `target` over about `duration` seconds, at least one a
  /// frame, after `delay` scaled seconds; plays the coin sound at each step and ends showing
  /// `target` (0 reads "0").
  engine::Routine ShowCounterNumbers(float delay, int start, int target, float duration, engine::Ref<engine::Text> label);

 private:
  engine::Routine TutPlay();
  engine::Routine FinishGame();
  engine::Routine ShowFinishedPanel(float delay);
  engine::Routine CallGameCompEvent(float delay);
  engine::Routine LoadScene(int index);
  void SetUpLevel(int theme, int level);
  void CreatePlayer();
  void PayOut(bool completed);
  void StopPlayer();
  void SettleTimeScale();
  void ShowAdButtons();
  /// Leaving the scene: time runs and nothing is paused or held, whatever was showing.
  void LeaveMission();
  void Subscribe();

  engine::Ref<engine::GameObject> _player;
  bool _won = false;
  bool _timeHeld = false;
  bool _doubleRewardPaid = false;
  /// The sound is held since a trip to the background.
  bool _silenced = false;
  void SetSilenced(bool silenced);
  /// What the manager added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
  bool _set = false;
  bool _defeatStarted = false;
  engine::RoutineHandle _defeat;  // the countdown to the defeat panel, stopped by a revive
  // What the last booking completed, so that a replay plays that level again.
  bool _booked = false;
  int _bookedTheme = 0;
  int _bookedLevel = 0;

  static inline bool _isGamePaused = false;
  static inline bool _isGameFinished = false;
  static inline bool _isGameCompleted = false;
  static inline bool _isNextLevelRequested = false;
  static inline bool _isNextMapRequested = false;
};

}  // namespace Warden
