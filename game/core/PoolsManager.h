#pragma once
// Type-keyed pools of reusable scene objects. The templates of a kind are the registered
// prefabs marked as pooled whose built root carries a component of exactly that
// PoolableElement kind; elements
// live under one holder per kind that survives scene loads, parked there while not in use.
//
// Asking for a kind that has no pool logs an error naming the kind and returns null (or
// does nothing), so a missing template never crashes the game.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/IAutoLoadable.h"
#include "game/core/PoolableElement.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Corvid {

class PoolsManager : IAutoLoadable {
 public:
  PoolsManager() = delete;

  /// The elements of one kind: its templates, the elements handed out and the parked ones.
  class Pool {
   public:
    /// Empty lists and the holder "pool.<short kind name>", kept across scene loads.
    Pool(engine::Engine& engine, std::type_index type);
    /// Adds a template of this kind.
    void AddElementTemplate(const engine::Prefab& element);
    /// A parked element picked at random, or a new one from a random template when none is
    /// parked; `preCreate` sees it still disabled under the holder. Null if it cannot be made.
    PoolableElement* RetrieveElement(const std::function<void(PoolableElement*)>& preCreate);
    /// Parks one handed-out element; one that is not handed out is reported and left alone.
    void ReturnElement(PoolableElement* element);
    /// Parks every handed-out element, in retrieval order.
    void ReturnAllElements();
    /// The handed-out elements in retrieval order.
    std::vector<PoolableElement*> GetActiveElements() const;
    /// Destroys every element, handed out and parked; templates and holder stay.
    void DestroyElements();

   private:
    PoolableElement* Instantiate();
    PoolableElement* GetFromInactiveElements();
    void RetrieveElementActions(PoolableElement* element, const std::function<void(PoolableElement*)>& preCreate);
    void ReturnElementActions(PoolableElement* element);

    std::type_index _type;
    std::vector<engine::Prefab> _elementTemplates;
    std::vector<engine::Ref<PoolableElement>> _activeElements;
    std::vector<engine::Ref<PoolableElement>> _inactiveElements;
    engine::Ref<engine::GameObject> _holder;  // also tells which engine the pool belongs to
  };

  /// Rebuilds every pool for `engine` from the prefab registry (each pooled template is built
  /// once, inactive, to learn its kind). Run once at start-up; again for a new engine.
  static void CreatePools(engine::Engine& engine);
  /// Drops every pool without touching objects (test-only: between engines).
  static void ResetForTests() { _pools.clear(); }

  /// An element of kind T, enabled and subscribed; null (error logged) when T has no pool.
  template <class T>
  static T* RetrieveElement(const std::function<void(T*)>& preCreate = {}) {
    static_assert(std::is_base_of_v<PoolableElement, T>);
    Pool* pool = Find(typeid(T));
    if (!pool) return nullptr;
    auto typed = [&preCreate](PoolableElement* e) { preCreate(static_cast<T*>(e)); };
    return static_cast<T*>(pool->RetrieveElement(preCreate ? std::function<void(PoolableElement*)>(typed) : nullptr));
  }
  /// Takes `element` back into the pool of its exact kind.
  static void ReturnElement(PoolableElement* element);
  /// Takes back every handed-out element of kind T.
  template <class T>
  static void ReturnElements() {
    if (Pool* pool = Find(typeid(T))) pool->ReturnAllElements();
  }
  /// A copy of the handed-out elements of kind T, in retrieval order.
  template <class T>
  static std::vector<T*> GetActiveElements() {
    std::vector<T*> out;
    if (Pool* pool = Find(typeid(T)))
      for (PoolableElement* e : pool->GetActiveElements()) out.push_back(static_cast<T*>(e));
    return out;
  }
  /// Destroys every element of kind T and empties both lists.
  template <class T>
  static void DestroyElements() {
    if (Pool* pool = Find(typeid(T))) pool->DestroyElements();
  }

 private:
  /// The pool of `type`, or null with an error naming the kind.
  static Pool* Find(std::type_index type);

  static inline std::unordered_map<std::type_index, std::unique_ptr<Pool>> _pools;
};

}  // namespace Corvid
