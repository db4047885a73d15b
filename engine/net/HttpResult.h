#pragma once
// The outcome of one GET.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Ok is set only for a completed exchange with a 2xx status; otherwise Error says why.
struct HttpResult {
  bool Ok = false;
  /// HTTP status of the last answer (0 when none arrived); 304 answers a conditional GET whose
  /// validators still hold.
  long Status = 0;
  /// The answer body as received (also kept for error statuses).
  std::string Body;
  /// Empty when Ok; otherwise one line naming the address and what went wrong.
  std::string Error;
  /// Headers of the last answer (name as sent, value trimmed), in arrival order.
  std::vector<std::pair<std::string, std::string>> Headers;

  /// The value of the first header called `name` (any case), or "" when there is none.
  std::string Header(std::string_view name) const {
    auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : Headers)
      if (std::ranges::equal(key, name, same)) return value;
    return {};
  }
};

}  // namespace engine
