#pragma once
// Starts a helper program directly, never through a shell.
#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
 public:
  /// Starts argv[0] (looked up on PATH) with argv as its arguments, each passed as it stands,
  /// and does not wait for it; the child is reaped in the background. On failure returns false
  /// and sets `error` naming the program and the cause.
  static bool Spawn(const std::vector<std::string>& argv, std::string& error);
};

}  // namespace engine
