#pragma once
// Collects log lines while it lives; tests use it to check exact messages.
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// Installs a capturing sink for its lifetime and restores the previous sink after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  /// Number of captured lines whose message equals `message` exactly.
  int Count(std::string_view message) const;
  /// Number of captured lines at `level`.
  int Count(LogLevel level) const;
  /// Whether any captured message contains `part`.
  bool Contains(std::string_view part) const;
  void Clear() { _entries.clear(); }

 private:
  std::vector<LogEntry> _entries;
  Log::Sink _previous;
};

}  // namespace engine
