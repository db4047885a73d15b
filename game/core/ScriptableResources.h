#pragma once
// The resource folder of settings assets: content adds its assets before start-up, and
// ScriptableManager loads them all.
#include <memory>
#include <vector>

#include "game/core/AutoLoadableScriptable.h"

namespace Corvid {

class ScriptableResources {
 public:
  ScriptableResources() = delete;

  /// Places an asset in the resources; it lives for the process (or until Clear).
  static void Add(std::unique_ptr<AutoLoadableScriptable> asset);
  /// Every asset in the order it was added.
  static std::vector<AutoLoadableScriptable*> LoadAll();
  /// Removes every asset (tests).
  static void Clear();
};

}  // namespace Corvid
