#pragma once
// Opens web addresses in the user's browser.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Main-thread only.
class Browser {
 public:
  /// Starts a program from argv; returns false and sets `error` when it could not.
  using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

  /// Opens an http/https `url` with xdg-open, the address passed as one argument. A refused
  /// address runs nothing; every failure is logged as an error (tag "Net") and returns false.
  static bool Open(std::string_view url);
  /// Replaces the launcher (tests); returns the previous one. Empty restores ProcessLauncher.
  static Launcher SetLauncher(Launcher launcher);
};

}  // namespace engine
