/*
 * Puts another manager object into the engine on each call; running it just once is left to the
 * caller.
 */
#include "game/core/ApplicationManagerLoader.h"

#include "engine/core/Engine.h"
#include "game/core/ApplicationManager.h"

namespace Corvid {

ApplicationManager* ApplicationManagerLoader::Initialize(engine::Engine& engine) {
  return engine.CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
}

}  // namespace Corvid
