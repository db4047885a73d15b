#pragma once
// An opponent the automatic fire shoots at while the crosshair rests on it (soldiers, zombies).

namespace Warden {

class AutoshootTarget {
 public:
  virtual ~AutoshootTarget() = default;
  /// Whether it is still alive, so worth shooting.
  virtual bool IsAliveTarget() const = 0;
};

}  // namespace Warden
