/*
 * Steps through UTF-8 text one character at a time. CharLength judges the bytes at one position;
 * the other methods build on it and count a byte it rejects as one character, so their loops still
 * advance on malformed text.
 */
#include "engine/ui/Utf8.h"

namespace engine {

std::size_t Utf8::CharLength(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

int Utf8::Length(std::string_view s) {
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++count) {
    std::size_t n = CharLength(s, i);
    i += n ? n : 1;
  }
  return count;
}

std::size_t Utf8::LastCharStart(std::string_view s) {
  if (s.empty()) return 0;
  std::size_t i = s.size() - 1;
  // Step back over continuation bytes, at most three, to the lead byte.
  for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k) --i;
  // The lead byte must account for exactly the bytes left, otherwise the last byte stands alone:
  // C3 A9 80 gives 2, not 0.
  return CharLength(s, i) == s.size() - i ? i : s.size() - 1;
}

std::size_t Utf8::PrefixBytes(std::string_view s, int count) {
  std::size_t i = 0;
  for (int c = 0; c < count && i < s.size(); ++c) {
    std::size_t n = CharLength(s, i);
    i += n ? n : 1;
  }
  return i;
}

}  // namespace engine
