/*
 * Keeps a light in the active-component list between activation and deactivation.
 */
#include "engine/render/Light.h"

#include "engine/core/ActiveComponents.h"

namespace engine {

void Light::OnActivated() { ActiveComponents<Light>::Join(*this, _listed); }

void Light::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
