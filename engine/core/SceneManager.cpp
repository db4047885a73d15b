/*
 * Turns requests to load a scene by build index into live scenes, one queue at a time.
 * LoadSceneAsync puts a request in the queue, Advance moves the front one forward each frame, and
 * Activate builds its scene with the builder that Register stored. LoadScene uses the same queue
 * and merely flags its request to skip the gradual progress. A single load first empties
 * everything but the persistent scene; an additive one leaves the loaded scenes alone.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Loading reaches 0.9 over two frames; real work happens at activation.
constexpr float kProgressPerFrame = 0.45f;
}  // namespace

SceneManager::SceneManager(Engine& engine) : _engine(engine) {
  // Scene's constructor is private and befriends this class, not std::make_unique, hence the plain
  // new.
  _scenes.push_back(std::unique_ptr<Scene>(new Scene(engine, "DontDestroyOnLoad", -1)));
  _persistent = _scenes.back().get();
  _scenes.push_back(std::unique_ptr<Scene>(new Scene(engine, "Untitled", -1)));
  _active = _scenes.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
  // Registering an index again replaces its entry, so there is at most one per index.
  auto it = std::find_if(_registry.begin(), _registry.end(), [&](auto& e) { return e.buildIndex == buildIndex; });
  if (it != _registry.end())
    *it = Entry{buildIndex, std::move(name), std::move(build)};
  else
    _registry.push_back(Entry{buildIndex, std::move(name), std::move(build)});
}

bool SceneManager::IsRegistered(int buildIndex) const {
  return std::any_of(_registry.begin(), _registry.end(), [&](auto& e) { return e.buildIndex == buildIndex; });
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  auto op = LoadSceneAsync(buildIndex, mode);
  // A successful LoadSceneAsync has just queued its request last, so back() is this one.
  if (op) _pending.back().immediate = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!IsRegistered(buildIndex)) {
    Log::Error("Scene", "Scene with build index " + std::to_string(buildIndex) +
                            " couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  _pending.push_back(Pending{buildIndex, mode, op});
  return op;
}

void SceneManager::Advance() {
  // Loads complete in request order; one that waits for activation holds back the ones after it.
  while (!_pending.empty()) {
    Pending& p = _pending.front();
    if (p.op->_progress < 0.9f) {
      // From 0, an ordinary load goes to 0.45, then 0.9, and returns both times; it can activate
      // on the third call at the earliest.
      p.op->_progress = p.immediate ? 0.9f : std::min(0.9f, p.op->_progress + kProgressPerFrame);
      if (!p.immediate) return;
    }
    if (!p.op->_allowActivation) return;
    // Taken out of the queue before activation: a builder or listener may request another load,
    // which can reallocate _pending and leave `p` dangling.
    Pending done = std::move(p);
    _pending.erase(_pending.begin());
    Activate(done.buildIndex, done.mode);
    done.op->_progress = 1.0f;
    done.op->_done = true;
  }
}

// Leaves _active pointing at a destroyed scene if that one was unloaded, so the caller must set it
// anew, as Activate does.
void SceneManager::UnloadAll() {
  // Every scene but the persistent one goes, with its objects' hooks.
  for (size_t i = _scenes.size(); i-- > 0;) {
    Scene* s = _scenes[i].get();
    if (s == _persistent) continue;
    _engine.DestroySceneObjects(*s);
    _scenes.erase(_scenes.begin() + i);
  }
}

void SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
  // The lookup succeeds because only registered indices are queued and Register replaces entries
  // without removing them.
  auto it = std::find_if(_registry.begin(), _registry.end(), [&](auto& e) { return e.buildIndex == buildIndex; });
  Entry entry = *it;  // the builder may register scenes
  Scene* previous = mode == LoadSceneMode::Additive ? _active : nullptr;
  if (mode == LoadSceneMode::Single) UnloadAll();
  _scenes.push_back(std::unique_ptr<Scene>(new Scene(_engine, entry.name, entry.buildIndex)));
  Scene& scene = *_scenes.back();
  _active = &scene;  // objects the builder creates land in the new scene
  _engine.BeginConstruction();
  if (entry.build) entry.build(scene);
  _engine.EndConstruction();
  // An additive load gives the active role back, unless the persistent scene held it; then the new
  // scene keeps it.
  if (previous && previous != _persistent) _active = previous;
  sceneLoaded.Raise(scene, mode);
}

}  // namespace engine
