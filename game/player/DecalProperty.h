#pragma once
// The decals one kind of surface receives from a bullet.
#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace Warden {

struct DecalProperty {
  /// A label for the designer.
  std::string name;
  /// Physic material name this entry answers to (matched as a part of the struck material's name).
  std::string surfacePhysicMaterial;
  /// Templates placed at the hit.
  std::vector<const engine::Prefab*> decalTemplates;
};

}  // namespace Warden
