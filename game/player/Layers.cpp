#include "game/player/Layers.h"

#include "engine/core/LayerMask.h"

namespace Warden {

const std::string_view Layers::Player = "Player";
const std::string_view Layers::EnemyDamagable = "EnemyDamagable";
const std::string_view Layers::Vehicle = "Vehicle";

void Layers::Register() {
  engine::LayerMask::SetLayerName(PlayerLayer, Player);
  engine::LayerMask::SetLayerName(EnemyDamagableLayer, EnemyDamagable);
  engine::LayerMask::SetLayerName(VehicleLayer, Vehicle);
}

namespace {
// Masks built from names anywhere in the game must already find these.
const bool registered = (Layers::Register(), true);
}  // namespace

}  // namespace Warden
