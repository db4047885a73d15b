/*
 * Reaches the transform and engine through the owning game object, so both need an attached
 * component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject->transform(); }

Engine& Component::GetEngine() const { return _gameObject->GetEngine(); }

}  // namespace engine
