/*
 * Gives each object a rising id, from 1, and its own life token.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<const char>(0)), _instanceId(g_nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
