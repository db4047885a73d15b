#pragma once
// Command-line flags of the warden executable.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace warden::app {

struct AppOptions {
  bool headless = false;
  int frames = 0;           ///< 0: run until quit
  std::string scene;        ///< "", "menu", a map, or a lineup ("characters", "weapons", "vehicles")
  std::optional<int> level; ///< 1..5 as a player counts them
  bool autoplay = false;
  std::string skill = "expert";  ///< the bot's limits: "expert" or "human"
  std::string screenshot;
  std::string prefs;
  bool offline = false;
  bool touch = false;
  bool gles = false;  ///< an OpenGL ES 3 context in the window
  std::optional<unsigned> seed;
  /// A simulated safe area: pixels kept clear at the left, top, right and bottom edges.
  std::optional<std::array<int, 4>> safeArea;
  bool help = false;

  /// Build index of `scene`: 0 menu, 1..4 the maps, 5..7 the lineups; −1 when none was given.
  int SceneIndex() const;
  /// Whether `scene` is one of the four maps.
  bool IsMap() const;
};

/// Outcome of parsing: options, or the message that says what was wrong.
struct ParseResult {
  AppOptions options;
  std::string error;  ///< empty on success
};

/// Parses argv (without the program name).
ParseResult ParseOptions(const std::vector<std::string>& args);
/// The --help text.
std::string UsageText();

}  // namespace warden::app
