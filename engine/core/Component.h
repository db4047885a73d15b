#pragma once
// A part attached to a game object. Template look-ups are defined in GameObject.h.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  /// The engine that owns this component's scene.
  Engine& GetEngine() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;
  /// The object became active in the hierarchy, or this component was added to an active one;
  /// whatever a behaviour's enabled switch says. Not called on destruction.
  virtual void OnActivated() {}
  /// The object stopped being active in the hierarchy.
  virtual void OnDeactivated() {}

 private:
  friend class GameObject;
  GameObject* _gameObject = nullptr;
};

}  // namespace engine
