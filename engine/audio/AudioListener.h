#pragma once
// The ears of the scene: sound is heard from this object's position and orientation.
#include "engine/core/Behaviour.h"

namespace engine {

/// The most recently enabled listener is the one heard; with none, the ears sit at the origin.
class AudioListener : public Behaviour {
 public:
  /// Becomes the ears.
  void OnEnable() override;
  /// Hands the ears back to the listener enabled before.
  void OnDisable() override;
};

}  // namespace engine
