#include "content/prefabs/Soldier.h"
#include "engine/core/Log.h"
