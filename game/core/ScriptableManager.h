#pragma once
// The registry of settings assets, one per exact kind, built once at start-up.
#include <typeindex>
#include <unordered_map>

#include "game/core/AutoLoadableScriptable.h"
#include "game/core/IAutoLoadable.h"

namespace Corvid {

class ScriptableManager : IAutoLoadable {
 public:
  ScriptableManager() = delete;

  /// Rebuilds the registry from every asset in ScriptableResources, in load order. A second
  /// asset of a kind already registered is refused with an error naming the kind.
  static void Initialize();
  /// The asset of kind T; null, with an error naming the kind, when there is none.
  template <class T>
  static T* GetScriptableObject() {
    return static_cast<T*>(Find(typeid(T)));
  }

 private:
  static AutoLoadableScriptable* Find(std::type_index type);

  static inline std::unordered_map<std::type_index, AutoLoadableScriptable*> _scriptables;
};

}  // namespace Corvid
