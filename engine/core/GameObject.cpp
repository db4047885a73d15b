/*
 * Builds a GameObject, attaches its components and keeps the cached active-in-hierarchy flag in
 * step with its own flag and its parent's. SetActive and re-parenting both lead through
 * RefreshActiveInHierarchy, which calls PropagateActivation only when the cached result changes;
 * that walk then runs component hooks and descends into the children. While the engine is
 * constructing, activation hooks of behaviours are held back for the end of the build.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, bool rect) : Name(std::move(name)), _scene(&scene) {
  // The transform is made first and stays at index 0, so reverse destruction removes it last and
  // other components can still reach it while they go.
  std::unique_ptr<Transform> t(rect ? new RectTransform() : new Transform());
  t->_gameObject = this;
  _transform = t.get();
  _components.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go in reverse order while the object is still whole.
  while (!_components.empty()) _components.pop_back();
}

Engine& GameObject::GetEngine() const { return _scene->GetEngine(); }

void GameObject::SetTag(std::string_view tag) { _tag = tag.empty() ? std::string("Untagged") : std::string(tag); }

bool GameObject::CompareTag(std::string_view tag) const { return _tag == (tag.empty() ? "Untagged" : tag); }

void GameObject::SetLayerRecursively(int layer) {
  Layer = layer;
  for (Transform* c : _transform->Children()) c->gameObject()->SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The owner must be set before OnActivated or any behaviour hook runs, since those may use it.
  c->_gameObject = this;
  Component* raw = c.get();
  _components.push_back(std::move(c));
  if (_activeInHierarchy) raw->OnActivated();
  auto* b = dynamic_cast<Behaviour*>(raw);
  if (!b) return;
  Engine& engine = GetEngine();
  engine.Register(b);
  // The behaviour is queued even when the object is inactive at this moment.
  if (engine.IsConstructing()) {
    engine.DeferActivation(b);
    return;
  }
  if (_activeInHierarchy) b->RunActivationHooks();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = _transform->Parent();
  // Under an inactive parent, setting the own flag to true leaves this false, so no hook runs
  // until the parent becomes active.
  bool now = _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
  if (now != _activeInHierarchy) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
  _activeInHierarchy = nowActive;
  bool constructing = GetEngine().IsConstructing();
  // Hooks may add components or children: walk by index and over a copy.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (nowActive)
      c->OnActivated();
    else
      c->OnDeactivated();
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) continue;
    if (nowActive) {
      if (constructing) continue;  // the construction's end runs these
      b->RunActivationHooks();
      // The nested deactivation has already walked the components and children, so continuing
      // would activate the rest of an inactive object.
      if (!_activeInHierarchy) return;  // a hook deactivated us again
    } else {
      b->RunDeactivationHooks();
    }
  }
  std::vector<Transform*> children = _transform->Children();
  for (Transform* c : children) {
    GameObject* g = c->gameObject();
    // A child switched off by itself keeps its whole subtree inactive, and one that a hook has
    // already brought to the new state is not run twice.
    if (g->_activeSelf && g->_activeInHierarchy != nowActive) g->PropagateActivation(nowActive);
  }
}

void GameObject::MoveTree(GameObject& root, Scene& to) {
  Scene& from = *root._scene;
  if (&from == &to) return;
  // The whole tree is listed before anything changes scene, each parent ahead of its descendants;
  // an object that Release gives back as null is not adopted.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    for (Transform* c : g->_transform->Children()) stack.push_back(c->gameObject());
  }
  for (GameObject* g : tree)
    if (std::unique_ptr<GameObject> kept = from.Release(*g)) to.Adopt(std::move(kept));
}

}  // namespace engine
