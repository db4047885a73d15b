/*
 * Vets a URL by its text alone, without resolving or fetching anything. Check takes the scheme
 * from Scheme, then tests for http or https, a host, and stray characters in that order, and
 * returns the first reason for refusal.
 */
#include "engine/net/WebAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

bool IsControlOrSpace(char c) {
  // As a signed char, a UTF-8 byte above 0x7f would be negative and count as a control character.
  auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7f;
}

}  // namespace

std::string WebAddress::Scheme(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string_view candidate = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(candidate.front())) ||
      !std::all_of(candidate.begin(), candidate.end(), IsSchemeChar))
    return {};
  std::string scheme(candidate);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

std::string WebAddress::Check(std::string_view url) {
  std::string scheme = Scheme(url);
  if (scheme.empty()) return fmt::format("refused address \"{}\": it has no scheme", url);
  if (scheme != "http" && scheme != "https")
    return fmt::format("refused address \"{}\": scheme \"{}\" is not http or https", url, scheme);
  // Lowercasing keeps the length, so this skips the scheme and colon of the original text, five
  // characters for "HTTP:".
  std::string_view rest = url.substr(scheme.size() + 1);
  // A "/", "?" or "#" right after the two slashes means the host is empty.
  if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest.find_first_of("/?#", 2) == 2)
    return fmt::format("refused address \"{}\": it names no host", url);
  if (std::any_of(url.begin(), url.end(), IsControlOrSpace))
    return fmt::format("refused address \"{}\": it contains spaces or control characters", url);
  return {};
}

}  // namespace engine
