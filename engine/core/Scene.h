#pragma once
// One loaded scene: the objects it owns and its scene-scoped services (physics world, …).
#include <memory>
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
  /// Every object of the scene, roots and descendants, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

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

  Engine& _engine;
  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Transform*> _roots;
  ServiceRegistry<Scene> _services;
};

}  // namespace engine
