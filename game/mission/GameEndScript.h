#pragma once
// A kill volume: a player who enters its trigger dies.
#include "engine/core/Behaviour.h"

namespace Warden {

class GameEndScript : public engine::Behaviour {
 public:
  /// A collider tagged "Player" takes 500 damage, more than any health.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Warden
