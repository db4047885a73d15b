#pragma once
// Bobs the object it sits on up and down in a sine wave while the player aims and moves.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Warden {

class PlayerBehaviour;

class HeadBob : public engine::Behaviour {
 public:
  /// Remembers the player and the starting local position.
  void Start() override;
  /// One step of the wave while the player aims and the game is not paused.
  void Update() override;

 private:
  float _bobbingSpeed = 12;     // radians of the wave per second
  float _bobbingAmount = 0.1f;  // height per unit of wave and second of frame time
  float _timer = 0;             // the wave's phase, radians
  engine::Vector3 _startLocalPosition{0};
  engine::Ref<PlayerBehaviour> _playerBehaviour;
};

}  // namespace Warden
