#pragma once
// The application context: clock, scenes, routines, services and the frame loop.
//
// Frame order (Frame):
//   1. scene loads that are due activate; BeginFrame services (input latches)
//   2. Start of behaviours new since the last pass
//   3. fixed steps: FixedUpdate of every behaviour, then FixedStep services (physics,
//      triggers, contacts), as many steps as the scaled time allows
//   4. Start of behaviours created during the fixed steps, then Update
//   5. routines waiting on frames, seconds and predicates
//   6. Tweens services, Animation services (animators with their IK and after-animation hooks)
//   7. LateUpdate, then Render services
//   8. end-of-frame routines, EndFrame services
//   9. deferred destruction: every Destroy that is due happens here, and only here
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Notification.h"
#include "engine/core/Prefab.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Service.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Time.h"

namespace engine {

class Engine {
 public:
  Engine();
  /// Disables and destroys every object (OnDisable, OnDestroy run), then the services.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& GetTime() { return _time; }
  SceneManager& Scenes() { return *_scenes; }
  RoutineScheduler& Routines() { return _routines; }

  /// A new active object at the root of the active scene (a UI object has a RectTransform).
  GameObject* CreateGameObject(std::string name, bool ui = false);
  /// A new object built from a template, placed at `position`/`rotation` (world) under `parent`.
  /// Its behaviours awake after the whole tree is built.
  GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  /// As above, keeping the template's own local pose under `parent`.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  /// The template registered at `path`; logs an error naming the path and returns null if none.
  GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  /// Queues destruction of an object (with its children) or a component after `delay`
  /// scaled seconds; it happens at the end of the frame (step 9). Null is ignored.
  void Destroy(Object* object, float delay = 0);
  /// Destroys at once. For scene teardown and tests; never call while the object's hooks run.
  void DestroyImmediate(Object* object);
  /// Moves a root object (and its tree) to the persistent scene.
  void DontDestroyOnLoad(GameObject* object);

  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& scene : _scenes->LoadedScenes())
      for (auto& g : scene->Objects()) {
        if (!includeInactive && !g->ActiveInHierarchy()) continue;
        if (T* c = g->GetComponent<T>()) return c;
      }
    return nullptr;
  }
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& scene : _scenes->LoadedScenes())
      for (auto& g : scene->Objects()) {
        if (!includeInactive && !g->ActiveInHierarchy()) continue;
        for (auto& c : g->Components())
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      }
    return out;
  }
  /// First active object with this name, or null.
  GameObject* Find(std::string_view name) const;
  /// First active object with this tag, or null.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  /// Runs one frame of `realSeconds` (see the order above).
  void Frame(float realSeconds);

  /// The engine-wide service of type T, created on first use as T(Engine&).
  template <class T> T& GetService() { return _services.Get<T>(*this); }
  /// The engine-wide service of type T if it exists, else null.
  template <class T> T* FindService() const { return _services.Find<T>(); }

  /// Platform notifications; the driver reports them, the application manager listens.
  Notification<bool> focusChanged;  ///< true: focus regained
  Notification<bool> pauseChanged;  ///< true: the application went to the background
  void NotifyFocus(bool focus) { focusChanged.Raise(focus); }
  void NotifyPause(bool paused) { pauseChanged.Raise(paused); }

  /// Asks the driver to end the run after this frame.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  /// Whether objects being built now wait with their Awake until the build ends.
  bool IsConstructing() const { return _constructionDepth > 0; }
  /// Brackets a build: objects made inside awake together when the outermost one ends.
  void BeginConstruction() { ++_constructionDepth; }
  void EndConstruction();

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Scene;
  friend class SceneManager;
  void Register(Behaviour* b);
  void Unregister(Behaviour* b);
  void DeferActivation(Behaviour* b) { _pendingActivation.emplace_back(b); }
  void RunStartPass();
  void RunPhase(FramePhase phase);
  void FlushDestroyQueue();
  void DestroyTree(GameObject* g);
  void DestroySceneObjects(Scene& scene);
  void DestroyComponent(Component* c);
  GameObject* NewObject(Scene& scene, std::string name, bool ui);
  /// Builds a template under `parent`, optionally placed (world), then awakes the tree.
  GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation);

  Time _time;
  RoutineScheduler _routines{_time};
  std::unique_ptr<SceneManager> _scenes;
  std::vector<Behaviour*> _behaviours;  // null slots are compacted at step 9
  bool _behavioursHaveHoles = false;
  struct PendingDestroy {
    Ref<Object> object;
    float remaining;
    int frameQueued;
  };
  std::vector<PendingDestroy> _destroyQueue;
  std::vector<Ref<Behaviour>> _pendingActivation;
  int _constructionDepth = 0;
  float _fixedAccumulator = 0;
  bool _quitRequested = false;
  ServiceRegistry<Engine> _services;
};

}  // namespace engine
