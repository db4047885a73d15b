#pragma once
// The mission controller's state shared with the rest of the game: its flags and kill counters.
#include "game/core/Base.h"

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

 private:
  static inline bool _isGamePaused = false;
  static inline bool _isGameFinished = false;
  static inline bool _isGameCompleted = false;
  static inline bool _isNextLevelRequested = false;
  static inline bool _isNextMapRequested = false;
};

}  // namespace Warden
