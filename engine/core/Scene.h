#pragma once
// One loaded scene: the objects it owns and its scene-scoped services (physics world, …).
#include <cstddef>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/ServiceRegistry.h"

namespace engine {

class Engine;

class Scene {
 public:
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  /// Build index; −1 for the start-up scene and the persistent scene.
  int BuildIndex() const { return _buildIndex; }
  Engine& GetEngine() const { return _engine; }
  /// Root objects in sibling order.
  std::vector<GameObject*> RootObjects() const;
  /// Every object of the scene, roots and descendants, in creation order (a view: take it anew
  /// after creating or destroying objects).
  auto Objects() const {
    return _objects | std::views::filter([](const std::unique_ptr<GameObject>& g) { return g != nullptr; });
  }

  /// The scene's service of type T, created on first use as T(Scene&).
  template <class T> T& GetService() { return _services.Get<T>(*this); }
  /// The service of type T if it exists, else null.
  template <class T> T* FindService() const { return _services.Find<T>(); }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  Scene(Engine& engine, std::string name, int buildIndex);
  void RunPhase(FramePhase phase);

  // The scene owns its objects; these keep the list and each object's place in it together.
  /// Takes `object` last in the creation order (not as a root: see AddRoot).
  GameObject& Adopt(std::unique_ptr<GameObject> object);
  /// Hands `object` over (a move to another scene) in constant time; its place stays empty
  /// until the list is compacted.
  std::unique_ptr<GameObject> Release(GameObject& object);
  /// Deletes `object` in constant time.
  void Remove(GameObject& object) { Release(object).reset(); }
  /// Closes the places left empty, keeping the creation order; linear in the objects.
  void CompactObjects();
  /// Deletes every object left, at once.
  void ClearObjects();
  void AddRoot(Transform* root) { _roots.push_back(root); }
  void RemoveRoot(Transform* root);
  /// The roots in sibling order: Transform keeps them as it keeps its children.
  std::vector<Transform*>& Roots() { return _roots; }
  Transform* LastRoot() const { return _roots.empty() ? nullptr : _roots.back(); }

  Engine& _engine;
  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::size_t _emptyPlaces = 0;
  std::vector<Transform*> _roots;
  ServiceRegistry<Scene> _services;
};

}  // namespace engine
