#pragma once
// The menu scene's 3D set: a hangar floor under evening light, the camera and its menu shot,
// the intro's three shots, and two turntables, one with the shop's weapon models and one with
// the playable soldiers.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/menu/MenuCatalog.h"
#include "game/menu/SimpleRotator.h"

namespace content {

struct MenuStage {
  engine::GameObject* weaponSelHolder = nullptr;
  engine::GameObject* playerSelHolder = nullptr;
  Warden::SimpleRotator* weaponTurntable = nullptr;
  Warden::SimpleRotator* playerTurntable = nullptr;
  /// Weapon models by index, each tagged with its weapon's tag.
  std::vector<engine::GameObject*> weapons;
  /// Soldier models by index.
  std::vector<engine::GameObject*> players;
  engine::ParticleSystem* gunUnlockEffect = nullptr;
  engine::ParticleSystem* playerUnlockEffect = nullptr;
  /// The intro cut scene (three shots and their director), inactive.
  engine::GameObject* cutsceneHolder = nullptr;

  /// Builds the set in the active scene.
  static MenuStage Build(engine::Scene& scene, const Warden::MenuCatalog& catalog);
};

}  // namespace content
