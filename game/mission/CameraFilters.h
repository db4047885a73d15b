#pragma once
// Switches off every camera filter a mission or a cut scene may have switched on.
namespace engine {
class Engine;
}

namespace Warden {

class CameraFilters {
 public:
  CameraFilters() = delete;
  /// Night vision fades out over 0.5 s; rain drops, scope, black and white, fade, tint, thermal,
  /// infrared, wide-screen bars and inversion go off at once. Without an image-effect component, nothing.
  static void TurnOff(engine::Engine& engine);
};

}  // namespace Warden
