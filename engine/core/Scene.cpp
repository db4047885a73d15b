#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : _engine(engine), _name(std::move(name)), _buildIndex(buildIndex) {}

// Objects are torn down by the engine (with their hooks) before a scene is deleted.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (Transform* t : _roots) out.push_back(t->gameObject());
  return out;
}

void Scene::RunPhase(FramePhase phase) { _services.RunPhase(phase); }

}  // namespace engine
