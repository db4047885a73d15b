#pragma once
// The mission scenes' panel canvas: the eight panels under one canvas manager, the first-play
// hint, and the controller's counter labels and video buttons wired into `manager`.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace Warden {
class GameManager;
}

namespace content {

class MissionPanels {
 public:
  MissionPanels() = delete;
  /// Builds the canvas (drawn above the HUD) and sets `manager`'s labels and buttons, and its
  /// hint panel when `withHint` (the city's first mission).
  static engine::GameObject* Build(engine::Engine& e, Warden::GameManager& manager, bool withHint);
};

}  // namespace content
