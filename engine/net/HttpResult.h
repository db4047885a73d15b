#pragma once
// The outcome of one GET.
#include <string>

namespace engine {

/// Ok is set only for a completed exchange with a 2xx status; otherwise Error says why.
struct HttpResult {
  bool Ok = false;
  /// HTTP status of the last answer (0 when none arrived).
  long Status = 0;
  /// The answer body as received (also kept for error statuses).
  std::string Body;
  /// Empty when Ok; otherwise one line naming the address and what went wrong.
  std::string Error;
};

}  // namespace engine
