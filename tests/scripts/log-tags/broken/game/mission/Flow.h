/*
 * Report passes its message unchanged to the engine's log as an exception.
 */
#pragma once
#include "engine/core/Log.h"

namespace Warden {

struct Flow {
  static constexpr const char* Tag = "gameManager";
  void Report(const std::string& message) { engine::Log::Exception(message); }
};

}  // namespace Warden
