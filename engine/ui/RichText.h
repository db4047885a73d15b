#pragma once
// The rich-text subset of UI texts: <b>, <i>, <color=#rrggbb> (or #rrggbbaa, or a few colour
// names) and <size=n>, each closed by its </tag>. A tag that is not one of these, or a closing
// tag with nothing open, stays in the text as literal characters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A stretch of text drawn in one style.
struct TextRun {
  /// UTF-8 characters of the run, tags removed.
  std::string Text;
  bool Bold = false;
  bool Italic = false;
  /// Colour of the run's characters.
  Color Tint = Color::White();
  /// Font size in canvas units.
  int Size = 14;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  /// Splits `markup` into runs; `base` gives the style of untagged text (its Text is ignored).
  /// A tag colour's alpha is multiplied by the base alpha so fading a text fades its tagged parts.
  /// The first markup problem (unknown tag, stray closing tag, unclosed tag) goes to `problem`.
  static std::vector<TextRun> Parse(std::string_view markup, const TextRun& base, std::string* problem = nullptr);
  /// The text without its tags.
  static std::string Strip(std::string_view markup);
  /// Number of visible characters (UTF-8 characters outside tags).
  static int VisibleLength(std::string_view markup);
  /// The first `visibleCount` visible characters with the tags around them, every tag still open
  /// at the cut closed again, so it draws as the start of the full text.
  static std::string Prefix(std::string_view markup, int visibleCount);
};

}  // namespace engine
