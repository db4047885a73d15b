#pragma once
// Log sink for fuzz entry points: nothing is printed (it would swamp the fuzzer), but errors
// are remembered so an entry can check that a refused input was named in one.
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

class FuzzLog {
 public:
  /// Installs the quiet sink (once per process) and forgets earlier errors.
  static void Reset() {
    static const bool installed = (engine::Log::SetSink([](const engine::LogEntry& entry) {
                                     if (entry.level == engine::LogLevel::Error) LastError() = entry.message;
                                   }),
                                   true);
    (void)installed;
    LastError().clear();
  }
  /// The latest error message since Reset; empty if there was none.
  static std::string& LastError() {
    static std::string last;
    return last;
  }
  /// Whether an error since Reset names `part`.
  static bool ErrorNames(std::string_view part) { return LastError().find(part) != std::string::npos; }
};

}  // namespace fuzz
