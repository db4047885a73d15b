#pragma once
// Checks that a text is an address we may fetch or hand to a browser.
#include <string>
#include <string_view>

namespace engine {

class WebAddress {
 public:
  /// Empty when `url` is an absolute http:// or https:// address with a host and no spaces or
  /// control characters; otherwise the reason, naming the address and its scheme.
  static std::string Check(std::string_view url);
  /// The scheme of `url` in lower case ("" when it has none).
  static std::string Scheme(std::string_view url);
};

}  // namespace engine
