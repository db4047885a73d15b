#pragma once
// The main menu's figure on the pad: of the character models under this object, only the one the
// player has equipped is shown, so the menu greets him with his own soldier.
#include "game/core/Base.h"

namespace Warden {

class MenuSoldier : public Corvid::Base {
 public:
  /// Shows the child at the stored character index (kept inside the children) and hides the rest.
  void OnEnable() override;
};

}  // namespace Warden
