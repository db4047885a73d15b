/*
 * Maps the run-time kind of each settings asset to a pointer that ScriptableResources owns.
 * Initialize has to follow the adding of assets, since lookups read only this map.
 */
#include "game/core/ScriptableManager.h"

#include "engine/core/Log.h"
#include "game/core/ScriptableResources.h"
#include "game/core/TypeName.h"

namespace Corvid {

namespace {
constexpr const char* kTag = "Scriptables";
}

void ScriptableManager::Initialize() {
  _scriptables.clear();
  for (AutoLoadableScriptable* asset : ScriptableResources::LoadAll()) {
    const std::type_index type = typeid(*asset);
    // emplace leaves an existing entry alone, so of two assets of one kind the first added stays.
    if (!_scriptables.emplace(type, asset).second)
      engine::Log::Error(kTag, "A second settings asset of kind '" + TypeName::Short(type) +
                                   "' was ignored; each kind has exactly one");
  }
}

AutoLoadableScriptable* ScriptableManager::Find(std::type_index type) {
  auto it = _scriptables.find(type);
  if (it != _scriptables.end()) return it->second;
  engine::Log::Error(kTag, "No settings asset of kind '" + TypeName::Short(type) + "'");
  return nullptr;
}

}  // namespace Corvid
