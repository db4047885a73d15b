#pragma once
// The tags the game's code looks objects up by.
#include <string_view>

namespace Warden {

class Tags {
 public:
  Tags() = delete;

  /// The player's object (level-end triggers, the minimap camera).
  static constexpr std::string_view Player = "Player";
  /// Enemy soldiers still alive; a dying one is re-tagged Untagged.
  static constexpr std::string_view Enemy = "Enemy";
  /// The engine's empty tag.
  static constexpr std::string_view Untagged = "Untagged";
};

}  // namespace Warden
