/*
 * Report logs an entry at info level under the entry's own tag, not Flow's.
 */
#pragma once
#include "engine/core/Log.h"

namespace Warden {

struct Flow {
  static constexpr const char* Tag = "GameManager";
  void Report(const LogEntry& f) { engine::Log::Info(f.tag, f.message); }
};

}  // namespace Warden
