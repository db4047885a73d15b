#include "engine/core/Transform.h"
#include "game/core/Events.h"
