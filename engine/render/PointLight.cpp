/*
 * Enters a light in the active list on activation and removes it on deactivation.
 */
#include "engine/render/PointLight.h"

#include "engine/core/ActiveComponents.h"

namespace engine {

void PointLight::OnActivated() { ActiveComponents<PointLight>::Join(*this, _listed); }

void PointLight::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
