#pragma once
// Tells the player, once a run, that progress can no longer be saved (a full disk, a store that
// refuses writes): the game plays on with the right balances in memory, and the notice says so
// for a few seconds over whatever scene is showing.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/Base.h"

namespace Warden {

class SaveFailureNotice : public Corvid::Base {
 public:
  /// Real seconds the notice stays.
  static constexpr float ShowTime = 6;

  /// The notice, hidden until needed, and its text.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> label;

  /// The words shown for a store that stopped saving because of `reason`.
  static std::string Message(std::string_view reason);
  /// Whether this process has shown the notice.
  static bool Shown();

  void Update() override;
};

}  // namespace Warden
