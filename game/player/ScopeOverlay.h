#pragma once
// The sniper scope's picture on the main camera while its object is shown (a first-person
// weapon's hands carry it, so it follows the scope view).
#include "engine/core/Behaviour.h"

namespace Warden {

class ScopeOverlay : public engine::Behaviour {
 public:
  /// Seconds the scope picture takes to fade in and out.
  float fadeSeconds = 0.1f;

  /// Fades the scope picture in.
  void OnEnable() override;
  /// Fades it out.
  void OnDisable() override;
};

}  // namespace Warden
