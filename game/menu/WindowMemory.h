#pragma once
// The window's place, size and mode from one run to the next, in the preference store. A first
// start has none stored and opens at the size that fits the desktop.
#include <string_view>

#include "engine/platform/SdlWindow.h"

namespace engine {
class Display;
}

namespace Warden {

class WindowMemory {
 public:
  WindowMemory() = delete;

  static constexpr std::string_view XKey = "WindowX", YKey = "WindowY";
  static constexpr std::string_view WidthKey = "WindowW", HeightKey = "WindowH";

  /// The window to open: the stored place, size, fullscreen and vsync; without a stored size,
  /// a size of 0 (fit the desktop) and the window centred.
  static engine::WindowSettings Load();
  /// Stores the windowed place and size and whether it is fullscreen now.
  static void Save(const engine::Display& display);
};

}  // namespace Warden
