/*
 * Places one solid lamp that is there by day and night, then adds lit glass and a point light
 * under every night root. With no night roots the lamp stays dark.
 */
#include "content/art/StreetLamp.h"

#include "content/art/ArtMaterials.h"
#include "content/art/ArtPlacement.h"
#include "content/art/CityProps.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/render/PointLight.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

void StreetLamp::Place(GameObject& parent, const Vector3& at, float yaw, const std::vector<GameObject*>& nightRoots) {
  GameObject* lamp = ArtPlacement::Piece(parent, "StreetLamp", at, yaw);
  ArtPlacement::Draw(*lamp, ArtPlacement::Shared(*lamp, "City/Lamp", &CityProps::Lamp), ArtMaterials::Painted());
  ArtPlacement::Solid(*lamp, {0.35f, 5.6f, 0.35f}, {0, 2.8f, 0});
  // Taken through the lamp's transform, so the yaw carries the arm's end round with it; the result
  // is a world position.
  const Vector3 head = lamp->transform()->TransformPoint(CityProps::LampHead);
  for (GameObject* night : nightRoots) {
    GameObject* light = ArtPlacement::Piece(*night, "StreetLampLight", at, yaw);
    ArtPlacement::Draw(*light, ArtPlacement::Shared(*light, "City/LampGlass", &CityProps::LampGlass),
                       ArtMaterials::LampGlow());
    GameObject* glow = WeaponModels::Child(*night, "LampLight");
    // The light hangs 0.4 below the head, set in world space whatever the night root's own place.
    glow->transform()->SetPosition(head - Vector3(0, 0.4f, 0));
    auto* point = glow->AddComponent<engine::PointLight>();
    point->LightColor = {1, 0.78f, 0.5f, 1};
    point->Intensity = 2.2f;
    point->Range = 11;
  }
}

}  // namespace content
