#pragma once
// The colours and gear that tell one soldier from another; the gear changes the outline, so
// soldiers read apart even where colour does not (at night, against the light).
#include "engine/core/Math.h"

namespace content {

/// What covers the head.
enum class Headgear {
  Helmet,      ///< a rounded combat helmet with a rim
  Beret,       ///< a soft cap pulled to one side
  Cap,         ///< a patrol cap with a peak
  Balaclava,   ///< knitted, only the eyes show
  HeadWrap,    ///< a cloth wound round the head and over the mouth
  WatchCap,    ///< a close knitted cap with a turned-up fold
  SnowHelmet,  ///< a helmet in a white cover, with goggles and a scarf
};

/// What is worn over the shirt.
enum class TorsoGear {
  Vest,          ///< a load vest with pouches
  PlateCarrier,  ///< flat plates front and back, magazine pouches
  ChestRig,      ///< a bandolier and a row of pouches, no plates
  Smock,         ///< a long white overgarment with the hood down
};

struct SoldierLook {
  engine::Color uniform;
  engine::Color trousers;
  engine::Color vest;
  engine::Color skin;
  engine::Color helmet;  ///< the headgear's colour (a helmet, beret or cap)
  Headgear headgear = Headgear::Helmet;
  TorsoGear torso = TorsoGear::Vest;
  bool backpack = false;
  bool goggles = false;
  bool kneePads = false;
};

}  // namespace content
