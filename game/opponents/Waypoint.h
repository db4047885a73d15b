#pragma once
// One stop of a zombie's patrol route (the same record as a soldier's).
#include "game/opponents/WaypointBase.h"

namespace Warden {

class Waypoint : public WaypointBase {};

}  // namespace Warden
