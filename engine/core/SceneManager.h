#pragma once
// Scenes by build index: registration, loading (single or additive), asynchronous loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Notification.h"

namespace engine {

class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  /// Registers the scene at `buildIndex`; `build` creates its objects.
  void Register(int buildIndex, std::string name, Builder build);
  bool IsRegistered(int buildIndex) const;
  /// Loads at the start of the next frame. An unknown index logs an error and loads nothing.
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Progress climbs to 0.9 over the next frames; the scene activates at the start of the
  /// first frame where activation is allowed. Null for an unknown index (error logged).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  /// The scene new objects go into: the last one loaded in single mode.
  Scene& ActiveScene() const { return *_active; }
  void SetActiveScene(Scene& scene) { _active = &scene; }
  /// Scene that survives every load (DontDestroyOnLoad).
  Scene& PersistentScene() const { return *_persistent; }
  /// Loaded scenes in load order, the persistent one first.
  const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }

  /// Raised after a scene was built and its objects awoken, with the load mode.
  Notification<Scene&, LoadSceneMode> sceneLoaded;

 private:
  friend class Engine;
  explicit SceneManager(Engine& engine);

 public:
  ~SceneManager();

 private:
  void Advance();  // called once per frame by the engine
  void Activate(int buildIndex, LoadSceneMode mode);
  void UnloadAll();

  struct Entry {
    int buildIndex;
    std::string name;
    Builder build;
  };
  struct Pending {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool immediate = false;
  };
  Engine& _engine;
  std::vector<Entry> _registry;
  std::vector<Pending> _pending;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _active = nullptr;
  Scene* _persistent = nullptr;
};

}  // namespace engine
