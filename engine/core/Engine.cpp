/*
 * Runs the frame and governs how objects are made and destroyed. Build assembles a prefab's tree
 * while activation is held back, and EndConstruction then wakes it. Frame takes the behaviours
 * through their hooks between the service phases and finishes with the destroy queue, where
 * objects passed to Destroy are deleted. The passes share _behaviours, walked by index: a
 * behaviour that leaves turns its entry to null, and the gaps are closed at the end of the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

Engine::Engine() : _scenes(new SceneManager(*this)) {}

Engine::~Engine() {
  // Hooks first (so behaviours unsubscribe from process-wide events), then memory.
  for (auto it = _scenes->_scenes.rbegin(); it != _scenes->_scenes.rend(); ++it) DestroySceneObjects(**it);
  // Both come after the hooks above, so OnDisable and OnDestroy can still reach scenes and
  // services.
  _scenes.reset();
  _services.Clear();
}

GameObject* Engine::NewObject(Scene& scene, std::string name, bool ui) {
  GameObject& g = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name), ui)));
  scene.AddRoot(g.transform());
  return &g;
}

GameObject* Engine::CreateGameObject(std::string name, bool ui) {
  return NewObject(_scenes->ActiveScene(), std::move(name), ui);
}

GameObject* Engine::Build(const Prefab& prefab, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
  // Paired with EndConstruction on the single path below. When prefab.build instantiates another
  // prefab, the inner call ends at a depth above 0 and its hooks wait for the outer tree.
  BeginConstruction();
  GameObject* g = NewObject(_scenes->ActiveScene(), prefab.ObjectName(), false);
  if (parent) g->transform()->SetParent(parent, false);
  if (prefab.build) prefab.build(*g);
  // Placed before the tree awakes, so its Awake sees the final pose.
  if (position) g->transform()->SetPosition(*position);
  if (rotation) g->transform()->SetRotation(*rotation);
  EndConstruction();
  return g;
}

GameObject* Engine::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Engine::Instantiate(std::string_view path, Transform* parent) {
  const Prefab* p = PrefabRegistry::Find(path);
  if (!p) {
    Log::Error("Resources", "No template at '" + std::string(path) + "'");
    return nullptr;
  }
  return Instantiate(*p, parent);
}

void Engine::EndConstruction() {
  if (--_constructionDepth > 0) return;
  // Awake and OnEnable in creation order, once the whole tree exists.
  for (size_t i = 0; i < _pendingActivation.size(); ++i) {
    // Null when the behaviour was destroyed while waiting. An Awake that builds a prefab re-enters
    // this method: the inner call wakes what is left and clears the list, which ends the outer
    // loop. The flags in RunActivationHooks keep hooks from running twice.
    Behaviour* b = _pendingActivation[i].Get();
    if (b && b->gameObject()->ActiveInHierarchy()) b->RunActivationHooks();
  }
  _pendingActivation.clear();
}

void Engine::Register(Behaviour* b) {
  b->_slot = static_cast<int>(_behaviours.size());
  _behaviours.push_back(b);
}

void Engine::Unregister(Behaviour* b) {
  if (b->_slot >= 0 && b->_slot < static_cast<int>(_behaviours.size()) && _behaviours[b->_slot] == b) {
    // Erasing here would shift later entries under a pass that is walking the list by index, and
    // make their _slot values wrong.
    _behaviours[b->_slot] = nullptr;
    _behavioursHaveHoles = true;
  }
  b->_slot = -1;
}

void Engine::Destroy(Object* object, float delay) {
  if (!object) return;
  // The Ref lets the object die earlier by other means, and the frame number lets the flush leave
  // the current frame out of the delay.
  _destroyQueue.push_back(PendingDestroy{Ref<Object>(object), delay, _time.FrameCount()});
}

void Engine::DestroyImmediate(Object* object) {
  if (auto* g = dynamic_cast<GameObject*>(object))
    DestroyTree(g);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponent(c);
}

void Engine::DestroyComponent(Component* c) {
  WARDEN_CHECK_OR_RETURN(!dynamic_cast<Transform*>(c), "Engine",
                         "Destroying the transform component is not permitted; destroy the game object instead");
  GameObject* g = c->gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->RunDeactivationHooks();
    // A behaviour that never awoke, for example on an object that was never active, gets no
    // OnDestroy either.
    if (b->_awoken) b->OnDestroy();
    Unregister(b);
  }
  auto& list = g->_components;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  // Must come last, because erasing the owning pointer deletes the component.
  if (it != list.end()) list.erase(it);
}

void Engine::DestroyTree(GameObject* g) {
  // A hook that destroys the same object again stops here instead of starting a second teardown.
  if (g->_destroying) return;
  // Whole subtree: hooks first, while every object still exists.
  std::vector<GameObject*> tree;
  // Parents are taken before their children, so the reversed deletion at the end removes children
  // first.
  std::vector<GameObject*> stack{g};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->_destroying = true;
    tree.push_back(o);
    for (Transform* c : o->transform()->Children()) stack.push_back(c->gameObject());
  }
  // A pass of its own, so each OnDisable in the tree has run before the first OnDestroy.
  for (GameObject* o : tree)
    for (auto& c : o->_components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->RunDeactivationHooks();
  for (GameObject* o : tree)
    for (auto& c : o->_components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->_awoken) b->OnDestroy();
        Unregister(b);
      }
  // Hooks may have re-parented the root; detach it from wherever it is now.
  g->transform()->LeaveHierarchy();
  // Deletes each object and its components.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) (*it)->GetScene()->Remove(**it);
}

void Engine::DestroySceneObjects(Scene& scene) {
  // Linear in the scene's objects: each tree leaves from the end of the roots and each object
  // leaves its place in constant time.
  while (Transform* root = scene.LastRoot()) DestroyTree(root->gameObject());
  scene.ClearObjects();
  scene._services.Clear();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* t = object->transform();
  if (t->Parent()) {
    Log::Warning("Engine", "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  Scene& to = _scenes->PersistentScene();
  if (object->GetScene() == &to) return;
  // Done before MoveTree, while the object still belongs to the scene whose root list holds it.
  object->GetScene()->RemoveRoot(t);
  GameObject::MoveTree(*object, to);
  to.AddRoot(t);
}

GameObject* Engine::Find(std::string_view name) const {
  // Scenes are searched in list order and the first match wins, so with duplicate names the result
  // depends on that order. Inactive objects are passed over.
  for (auto& scene : _scenes->LoadedScenes())
    for (auto& g : scene->Objects())
      if (g->ActiveInHierarchy() && g->Name == name) return g.get();
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (auto& scene : _scenes->LoadedScenes())
    for (auto& g : scene->Objects())
      if (g->ActiveInHierarchy() && g->CompareTag(tag)) return g.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& scene : _scenes->LoadedScenes())
    for (auto& g : scene->Objects())
      if (g->ActiveInHierarchy() && g->CompareTag(tag)) out.push_back(g.get());
  return out;
}

void Engine::RunPhase(FramePhase phase) {
  _services.RunPhase(phase);
  auto& scenes = _scenes->_scenes;
  // The size is read anew on each turn, so a scene list that grows during a phase does not
  // invalidate the loop.
  for (size_t i = 0; i < scenes.size(); ++i) scenes[i]->RunPhase(phase);
}

void Engine::RunStartPass() {
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    if (b && !b->_started && b->_awoken && b->IsActiveAndEnabled()) {
      // Set before the call so Start runs once, even if it leads to another start pass. One that
      // is disabled now is picked up by a later pass.
      b->_started = true;
      b->Start();
    }
  }
}

void Engine::Frame(float realSeconds) {
  _time.BeginFrame(realSeconds);
  _scenes->Advance();
  RunPhase(FramePhase::BeginFrame);
  RunStartPass();

  _fixedAccumulator += _time.DeltaTime();
  const float fixed = _time.FixedDeltaTime();
  // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over to the next.
  // The small tolerance keeps rounding from putting off a step that is due.
  while (_fixedAccumulator >= fixed - 1e-6f) {
    _fixedAccumulator -= fixed;
    _time.SetInFixedStep(true);
    for (size_t i = 0; i < _behaviours.size(); ++i) {
      Behaviour* b = _behaviours[i];
      if (b && b->_started && b->IsActiveAndEnabled()) b->FixedUpdate();
    }
    RunPhase(FramePhase::FixedStep);
    _time.SetInFixedStep(false);
  }

  // Behaviours that became ready during the fixed steps get their Start before their first Update.
  RunStartPass();
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    if (b && b->_started && b->IsActiveAndEnabled()) b->Update();
  }
  _routines.RunFramePass();
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::Animation);
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    if (b && b->_started && b->IsActiveAndEnabled()) b->LateUpdate();
  }
  RunPhase(FramePhase::Render);
  _routines.RunEndOfFramePass();
  RunPhase(FramePhase::EndFrame);
  // Last, so an object passed to Destroy during the frame stays valid for the phases before this.
  FlushDestroyQueue();
}

void Engine::FlushDestroyQueue() {
  // Delays count scaled time from the frame after the request.
  std::vector<Ref<Object>> due;
  for (auto& p : _destroyQueue) {
    // A delay of 0 is due in the same frame. A delay of 0.1 s at 0.04 s a frame goes 0.06, 0.02,
    // -0.02 and ends in the third frame after the request.
    if (p.frameQueued < _time.FrameCount()) p.remaining -= _time.DeltaTime();
    if (p.remaining <= 0 || !p.object) due.push_back(p.object);
  }
  // Due entries leave the queue before any hook runs, since a hook may call Destroy and add to it;
  // such requests wait for the next flush.
  std::erase_if(_destroyQueue, [](const PendingDestroy& p) { return p.remaining <= 0 || !p.object; });
  // An earlier deletion in this loop may have taken a later object with it, and its Ref then gives
  // null.
  for (auto& r : due)
    if (Object* o = r.Get()) DestroyImmediate(o);
  for (auto& scene : _scenes->_scenes) scene->CompactObjects();
  if (_behavioursHaveHoles) {
    // None of Frame's passes is walking the list at this point, so entries may move. Each _slot is
    // then rewritten, because Unregister finds the entry by it.
    std::erase(_behaviours, nullptr);
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_slot = static_cast<int>(i);
    _behavioursHaveHoles = false;
  }
}

}  // namespace engine
