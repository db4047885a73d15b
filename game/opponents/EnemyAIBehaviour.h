#pragma once
// Which optional behaviours an enemy soldier has.

namespace Warden {

/// What a soldier does with its legs while shooting.
enum class AttackMotion { None = 0, Strafe = 1 };
/// Whether a soldier searches for and chases the player.
enum class SearchSettings { None = 0, Search = 1 };

class EnemyAIBehaviour {
 public:
  /// Stand still or step left and right while shooting.
  Warden::AttackMotion AttackMotion = AttackMotion::None;
  /// Never search or chase, or do both.
  Warden::SearchSettings SearchSettings = SearchSettings::Search;
};

}  // namespace Warden
