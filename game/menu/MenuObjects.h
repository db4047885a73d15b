#pragma once
// Null-tolerant switches the menu panels use on the scene objects they were given.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Warden {

class MenuObjects {
 public:
  MenuObjects() = delete;
  /// Activates or deactivates `object` when it exists.
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  }
  /// Plays `state` on `animator` when it exists.
  static void Play(const engine::Ref<engine::Animator>& animator, std::string_view state) {
    if (animator) animator->Play(state);
  }
};

}  // namespace Warden
