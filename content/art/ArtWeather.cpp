#include "content/art/ArtWeather.h"

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/TPSCamera.h"

namespace content {

void ArtWeather::Fall(engine::Engine& e, const engine::ParticleSettings& settings) {
  auto* rig = e.FindObjectOfType<Warden::TPSCamera>();
  if (!rig) return;
  // Above the player and a little ahead, where the camera looks.
  engine::GameObject* weather = WeaponModels::Child(*rig->gameObject(), "Weather", {0, 9, 8});
  weather->AddComponent<engine::ParticleSystem>(settings);
}

}  // namespace content
