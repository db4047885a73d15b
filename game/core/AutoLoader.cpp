/*
 * Starts the framework's singletons behind one static flag, raised before the first of them runs,
 * so a repeated or nested call returns at once.
 */
#include "game/core/AutoLoader.h"

#include "game/core/ApplicationManagerLoader.h"
#include "game/core/PoolsManager.h"
#include "game/core/ScriptableManager.h"
#include "game/core/TweenManager.h"

namespace Corvid {

void AutoLoader::LoadAutoLoadableObjects(engine::Engine& engine) {
  if (_loaded) return;
  _loaded = true;
  ScriptableManager::Initialize();
  PoolsManager::CreatePools(engine);
  ApplicationManagerLoader::Initialize(engine);
  TweenManager::Initialize(engine);
}

}  // namespace Corvid
