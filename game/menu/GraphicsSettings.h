#pragma once
// The player's picture settings, kept in the preference store: a quality preset the renderer
// follows, fullscreen or windowed, vsync and a frame cap. Apply hands them to the engine, which
// uses them from the next frame on.
#include <array>
#include <string_view>

namespace engine {
class Engine;
}

namespace Warden {

struct GraphicsSettings {
  static constexpr std::string_view QualityKey = "GfxQuality";
  static constexpr std::string_view FullscreenKey = "Fullscreen";
  static constexpr std::string_view VsyncKey = "Vsync";
  static constexpr std::string_view FrameCapKey = "FrameCap";

  enum class Quality { Low = 0, Medium = 1, High = 2 };
  /// The caps offered, frames per second; 0 is no cap.
  static constexpr std::array<int, 5> FrameCaps{0, 30, 60, 120, 144};

  Quality Preset = Quality::High;
  bool Fullscreen = false;
  bool Vsync = true;
  /// One of FrameCaps.
  int FrameCap = 0;

  /// The stored settings; absent or unknown values take the defaults above.
  static GraphicsSettings Load();
  /// Writes every field.
  void Save() const;
  /// The renderer's options for the preset, the window's mode and vsync, the frame cap.
  void Apply(engine::Engine& engine) const;

  /// "LOW", "MEDIUM", "HIGH".
  static std::string_view NameOf(Quality preset);
  /// The next preset after `preset`, High wrapping to Low.
  static Quality Next(Quality preset);
  /// The cap after `cap` in FrameCaps, wrapping; a cap not offered goes to the first.
  static int NextFrameCap(int cap);
};

}  // namespace Warden
