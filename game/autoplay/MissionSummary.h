#pragma once
// The one line an autoplayed mission ends with, and the exit status that goes with it.
#include <string>

namespace Warden {

struct MissionSummary {
  std::string Map;         ///< "city", "desert", "dockyard" or "snow"
  int Level = 1;           ///< 1..5 as a player counts them
  bool Completed = false;  ///< won; otherwise lost (died or out of time)
  double Seconds = 0;      ///< game time from the mission's start to its end, seconds
  int Kills = 0;
  int Headshots = 0;
  int Coins = 0;           ///< coins the mission paid into the balance
  double SecondsLeft = 0;  ///< of the bot's time bound when the mission ended, seconds
  float Health = 0;        ///< the player's hit points at the end (0..100)

  /// "mission city level 1: completed in 42.5 s, kills 4, headshots 2, coins +500".
  std::string Line() const;
  /// "margin: 107.5 s left, health 65": how close the run came to losing.
  std::string MarginLine() const;
  /// 0 completed, 1 lost.
  int ExitStatus() const { return Completed ? 0 : 1; }
};

}  // namespace Warden
