#pragma once
// How an enemy soldier dies.

namespace Warden {

class EnemyDeathSettings {
 public:
  /// Fall as a physics rag doll instead of playing the death clip.
  bool IsRagdolled = false;
  /// Seconds after death until the body is removed.
  float EnemyDieTime = 20;
};

}  // namespace Warden
