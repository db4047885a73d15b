#include "content/prefabs/vehicles/VehicleButtons.h"

#include "content/prefabs/panels/UiKit.h"

namespace content {

Warden::VehicleDetection* VehicleButtons::Build(engine::Engine& e, engine::Transform* canvas) {
  engine::GameObject* g = UiKit::Stretch(e, "VehicleDetection", canvas);
  auto* detection = g->AddComponent<Warden::VehicleDetection>();
  const auto use = [detection] { detection->OnUseVehicleClick(); };
  // Right of centre, under the thumb; both share the spot as only one shows at a time.
  detection->getInVehichleUI =
      UiKit::Button(e, g->transform(), "GET IN", {0.5f, 0.5f}, {300, -60}, {200, 80}, use, {0.15f, 0.35f, 0.2f, 0.9f});
  detection->getOutVehicleUI =
      UiKit::Button(e, g->transform(), "GET OUT", {0.5f, 0.5f}, {300, -60}, {200, 80}, use, {0.4f, 0.2f, 0.12f, 0.9f});
  return detection;
}

}  // namespace content
