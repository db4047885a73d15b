#pragma once
// The colours and gear that tell one player soldier from another.
#include "engine/core/Math.h"

namespace content {

struct SoldierLook {
  engine::Color uniform;
  engine::Color trousers;
  engine::Color vest;
  engine::Color skin;
  engine::Color helmet;
  bool beret = false;      ///< a soft cap instead of a helmet
  bool backpack = false;
  bool goggles = false;
};

}  // namespace content
