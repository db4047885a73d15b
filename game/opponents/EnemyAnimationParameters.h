#pragma once
// Names of the enemy soldier's animation parameters.
#include <string>

namespace Warden {

class EnemyAnimationParameters {
 public:
  /// Float: forward blend, 0 stand to 1 run.
  std::string ForwardHash = "Forward";
  /// Float: sideways blend, −1..1.
  std::string StrafeHash = "Strafe";
  /// Trigger: the death clip.
  std::string DieHash = "Die";
};

}  // namespace Warden
