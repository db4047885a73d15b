#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Assert.h"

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

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  // Compacting here keeps the empty places below half the list, so the list stays linear in
  // the live objects however many come and go between frames.
  if (_emptyPlaces > _objects.size() / 2) CompactObjects();
  GameObject& g = *object;
  g._scene = this;
  g._scenePlace = _objects.size();
  _objects.push_back(std::move(object));
  return g;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  WARDEN_CHECK_OR_RETURN(
      object._scene == this && object._scenePlace < _objects.size() && _objects[object._scenePlace].get() == &object,
      "Scene", "the object is not kept by this scene", nullptr);
  ++_emptyPlaces;
  return std::move(_objects[object._scenePlace]);
}

void Scene::CompactObjects() {
  if (_emptyPlaces == 0) return;
  std::erase(_objects, nullptr);
  for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_scenePlace = i;
  _emptyPlaces = 0;
}

void Scene::ClearObjects() {
  _objects.clear();
  _emptyPlaces = 0;
  _roots.clear();
}

void Scene::RemoveRoot(Transform* root) {
  // From the back: a teardown removes the last root each time.
  auto it = std::find(_roots.rbegin(), _roots.rend(), root);
  if (it != _roots.rend()) _roots.erase(std::next(it).base());
}

}  // namespace engine
