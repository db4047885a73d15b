/*
 * Stateless helpers that look components up on the object at each call and do nothing when one is
 * missing, so pickups can call them without checking first.
 */
#include "game/opponents/PickupSupport.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/opponents/RadarMarker.h"
#include "game/opponents/WeaponSelectionDisplay.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

PlayerBehaviour* PickupSupport::PlayerOf(engine::Collider& other) { return other.GetComponent<PlayerBehaviour>(); }

void PickupSupport::RemoveRadarMarker(engine::GameObject& pickup) {
  if (auto* marker = pickup.GetComponent<RadarMarker>()) marker->DestroyRadarableObject();
}

void PickupSupport::EnableRadarMarker(engine::GameObject& pickup) {
  // RadarMarker is an interface without an enabled flag, so the cast crosses over to the Behaviour
  // side of the same object; it gives null if there is no marker.
  if (auto* marker = dynamic_cast<engine::Behaviour*>(pickup.GetComponent<RadarMarker>())) marker->SetEnabled(true);
}

void PickupSupport::SelectInChooser(engine::GameObject& any, int buttonId) {
  auto* chooser = any.GetEngine().FindObjectOfType<WeaponSelectionDisplay>(true);
  if (!chooser) return;
  // Selection goes first so that the refresh already sees the new id.
  chooser->SetSelectedButtonId(buttonId);
  chooser->UpdateButtonsInfo();
}

}  // namespace Warden
