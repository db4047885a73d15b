#pragma once
// The hangar the menu and the landing screen are shot in: a corrugated back wall with a roller
// door and lit windows, steel columns, wooden crates, oil drums, containers, sandbags and hanging
// lamps round a marked pad, composed once into a painted mesh and a glowing one.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace content {

class HangarSet {
 public:
  HangarSet() = delete;
  /// Builds the set under `parent`; the floor carries a collider (the soldiers on the turntable
  /// stand on it). The pad is centred on `pad`.
  static void Build(engine::Engine& e, engine::Transform* parent, const engine::Vector3& pad);
  /// The hangar's evening light on `scene`: sky, fog, ambient and a low sun through the doors.
  static void Light(engine::Scene& scene);
};

}  // namespace content
