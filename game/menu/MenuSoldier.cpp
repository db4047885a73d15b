/*
 * Shows the one child that matches the stored player index; with four children, a stored 7 shows
 * child 3.
 */
#include "game/menu/MenuSoldier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/mission/SaveLoad.h"

namespace Warden {

void MenuSoldier::OnEnable() {
  engine::Transform* t = transform();
  const int count = t->ChildCount();
  // With no children the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (count == 0) return;
  const int shown = std::clamp(SaveLoad::PlayerIndex(), 0, count - 1);
  for (int i = 0; i < count; ++i) t->GetChild(i)->gameObject()->SetActive(i == shown);
}

}  // namespace Warden
