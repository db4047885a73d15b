#pragma once
// Self-registration of content: a file declares its prefabs and scenes with a static object,
//   static const content::PrefabRegistration soldier{"_Players/Player0", BuildSoldier0};
//   static const content::SceneRegistration city{1, "City", BuildCity};
// and the program applies them with content::SceneCatalog::RegisterAll before the first scene.
#include <functional>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"

namespace content {

struct PrefabRegistration {
  /// `pooled`: the template's root carries a pooled element (see Corvid::PoolsManager).
  PrefabRegistration(std::string path, std::function<void(engine::GameObject&)> build, bool pooled = false) {
    engine::PrefabRegistry::Register(std::move(path), std::move(build), pooled);
  }
};

/// Scenes by build index, gathered at start-up and handed to each engine.
class SceneCatalog {
 public:
  static void Add(int buildIndex, std::string name, engine::SceneManager::Builder build);
  /// Registers every catalogued scene with the engine's scene manager.
  static void RegisterAll(engine::SceneManager& scenes);
};

struct SceneRegistration {
  SceneRegistration(int buildIndex, std::string name, engine::SceneManager::Builder build) {
    SceneCatalog::Add(buildIndex, std::move(name), std::move(build));
  }
};

}  // namespace content
