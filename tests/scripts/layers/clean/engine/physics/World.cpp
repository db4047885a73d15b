#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
