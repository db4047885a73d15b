/*
 * Owns the settings assets in one table and hands out raw pointers, valid until Clear.
 */
#include "game/core/ScriptableResources.h"

namespace Corvid {

namespace {
std::vector<std::unique_ptr<AutoLoadableScriptable>>& Table() {
  // Built on first use, so Add also works from a static initialiser in another file.
  static std::vector<std::unique_ptr<AutoLoadableScriptable>> table;
  return table;
}
}  // namespace

void ScriptableResources::Add(std::unique_ptr<AutoLoadableScriptable> asset) {
  if (asset) Table().push_back(std::move(asset));
}

std::vector<AutoLoadableScriptable*> ScriptableResources::LoadAll() {
  std::vector<AutoLoadableScriptable*> out;
  for (auto& asset : Table()) out.push_back(asset.get());
  return out;
}

void ScriptableResources::Clear() { Table().clear(); }

}  // namespace Corvid
