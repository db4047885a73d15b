#pragma once
// What to fetch and within which limits.
#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One GET request. Defaults suit a small text answer.
struct HttpRequest {
  /// Default cap on the answer body (bytes): larger answers fail instead of filling memory.
  static constexpr std::size_t DefaultMaxBodyBytes = 4 * 1024 * 1024;
  /// Default number of redirects followed before the request fails.
  static constexpr long DefaultMaxRedirects = 5;

  /// Absolute http:// or https:// address.
  std::string Url;
  /// Total time allowed for the whole exchange, connection included (milliseconds, > 0).
  int TimeoutMs = 5000;
  /// Largest body accepted (bytes).
  std::size_t MaxBodyBytes = DefaultMaxBodyBytes;
  /// Redirects followed before the request fails (0: none followed).
  long MaxRedirects = DefaultMaxRedirects;
  /// Extra request headers (name, value), such as the validators of a conditional GET. A name
  /// must be a plain token and a value a single line, or the request is refused.
  std::vector<std::pair<std::string, std::string>> Headers;
  /// When set and it turns true, the request stops within a few tens of milliseconds.
  const std::atomic<bool>* Cancel = nullptr;
};

}  // namespace engine
