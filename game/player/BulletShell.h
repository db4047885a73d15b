#pragma once
// A spent case thrown from a weapon's ejection port. The weapon keeps its cases and throws them
// again shot after shot; a case parks itself (inactive) once its time in the scene is up.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Warden {

class BulletShell : public engine::Behaviour {
 public:
  /// Seconds a case stays in the scene after it is thrown.
  static constexpr float LifeTime = 5;

  /// Puts the case at `position` and `rotation`, shown and moving at `velocity` (units per
  /// second); its time in the scene starts again.
  void Throw(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& velocity);
  /// Counts the case's time (scaled: a paused game keeps its cases) and parks it when it is up.
  void Update() override;

 private:
  float _age = 0;
};

}  // namespace Warden
