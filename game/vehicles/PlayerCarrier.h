#pragma once
// A moving floor the player rides: he is made its child when it starts, so he goes wherever it
// goes while his own controller still walks, turns and collides on it.
#include "engine/core/Behaviour.h"

namespace Warden {

class PlayerCarrier : public engine::Behaviour {
 public:
  /// Takes the player (already placed on it) as a child, keeping his world pose.
  void Start() override;
};

}  // namespace Warden
