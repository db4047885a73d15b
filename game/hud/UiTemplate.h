#pragma once
// A template for UI objects the HUD creates at run time (hit markers, radar icons). Prefab roots
// are scene objects, so UI templates are factories that build their object under a UI parent.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Warden {

/// Builds one UI object under `parent` and returns it.
using UiTemplate = std::function<engine::GameObject*(engine::Transform& parent)>;

}  // namespace Warden
