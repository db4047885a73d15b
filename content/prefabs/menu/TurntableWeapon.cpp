/*
 * Builds a shop weapon's model on first showing, then turns, scales and centres it on its stand.
 */
#include "content/prefabs/menu/TurntableWeapon.h"

#include <algorithm>

#include "content/prefabs/weapons/WeaponModelBuilder.h"
#include "engine/core/GameObject.h"

namespace content {

void TurntableWeapon::OnEnable() {
  // Centring shifts the current local position, so a second run would move the gun again.
  if (_shown) return;
  _shown = true;
  WeaponModelBuilder::Show(*gameObject(), weaponIndex);
  const engine::Geometry& shape = WeaponModelBuilder::Model(weaponIndex).Shape;
  const float length = std::max(shape.BoundsMax().z - shape.BoundsMin().z, 0.1f);
  // Adds 0.8 to the length: 0.4 shows as 1.2, 1.2 as 2.0.
  const float scale = (0.8f + length) / length;
  const engine::Quaternion sideOn = engine::Mathf::Euler(0, 90, 0);
  engine::Transform* t = transform();
  t->SetLocalRotation(sideOn);
  t->SetLocalScale(engine::Vector3(scale));
  // The stand's place is where the gun's middle goes.
  t->SetLocalPosition(t->LocalPosition() - sideOn * ((shape.BoundsMin() + shape.BoundsMax()) * 0.5f * scale));
}

}  // namespace content
