#pragma once
// The look a soldier figure was built in, kept on its root so that gear can be changed on a
// built soldier (a map's uniform over a kind's colours).
#include "content/prefabs/players/SoldierLook.h"
#include "engine/core/Component.h"

namespace content {

class SoldierOutfit : public engine::Component {
 public:
  SoldierLook Look;
};

}  // namespace content
