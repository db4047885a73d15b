#pragma once
// A named, tagged, layered node of a scene with a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Scene;

class GameObject : public Object {
 public:
  ~GameObject() override;

  std::string Name;
  int Layer = 0;

  const std::string& Tag() const { return _tag; }
  /// "" and "Untagged" both mean untagged.
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const;

  Transform* transform() const { return _transform; }
  /// The rect transform of a UI object, null for a scene object.
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(_transform); }
  Scene* GetScene() const { return _scene; }
  Engine& GetEngine() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activating runs Awake (first time) and OnEnable of enabled behaviours below it;
  /// deactivating runs OnDisable and stops their routines.
  void SetActive(bool active);
  /// Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);

  /// Adds a component; on an active object its Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Searches this object, then its ancestors; inactive objects are skipped unless asked.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const {
    for (Transform* t = _transform; t; t = t->Parent()) {
      GameObject* g = t->gameObject();
      if (!includeInactive && !g->ActiveInHierarchy()) continue;
      if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  /// Depth-first from this object; inactive objects are skipped unless asked.
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out);
    return out;
  }
  /// The first of GetComponentsInChildren, found without building the list.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    return FirstInChildren<T>(this, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Scene;
  friend class Engine;
  GameObject(Scene& scene, std::string name, bool rect);
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  /// Recomputes the cached hierarchy state after a re-parent and runs the hooks it implies.
  void RefreshActiveInHierarchy();
  /// Moves this object and its descendants into another scene.
  static void MoveTree(GameObject& root, Scene& to);
  /// Runs activation hooks below this object when it becomes active in the hierarchy.
  void PropagateActivation(bool nowActive);
  template <class T>
  static void CollectInChildren(const GameObject* g, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !g->ActiveInHierarchy()) return;
    for (auto& c : g->_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : g->_transform->Children()) CollectInChildren<T>(child->gameObject(), includeInactive, out);
  }
  template <class T> static T* FirstInChildren(const GameObject* g, bool includeInactive) {
    if (!includeInactive && !g->ActiveInHierarchy()) return nullptr;
    if (T* c = g->GetComponent<T>()) return c;
    for (Transform* child : g->_transform->Children())
      if (T* c = FirstInChildren<T>(child->gameObject(), includeInactive)) return c;
    return nullptr;
  }

  Scene* _scene;
  std::size_t _scenePlace = 0;  // index in the scene's object list, kept by the scene
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return _gameObject->GetComponentInParent<T>(inc); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
  return _gameObject->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return _gameObject->GetComponentsInChildren<T>(inc);
}

}  // namespace engine
