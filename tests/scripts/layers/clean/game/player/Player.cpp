#include <fmt/format.h>

#include "engine/physics/World.h"
