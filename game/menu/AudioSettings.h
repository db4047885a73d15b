#pragma once
// The master volume, kept in the preference store and applied over every sound. The effects
// and music volumes are the sound manager's own ("Sound", "Music").
#include <string_view>

namespace engine {
class Engine;
}

namespace Warden {

struct AudioSettings {
  static constexpr std::string_view MasterVolumeKey = "MasterVolume";

  /// 0..1 over every source.
  float MasterVolume = 1;

  /// The stored settings, held to 0..1.
  static AudioSettings Load();
  /// Writes every field (held to 0..1).
  void Save() const;
  /// Sets the engine's master volume.
  void Apply(engine::Engine& engine) const;
};

}  // namespace Warden
