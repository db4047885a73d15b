#pragma once
// Lays styled runs out in a rectangle: word wrap, line breaks and the nine alignments.
#include <vector>

#include "engine/render/FontAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

/// One glyph ready to draw, in canvas units (y up).
struct PlacedGlyph {
  GlyphQuad Quad;
  Color Tint;
  bool Bold = false;
  /// Horizontal shift of the top edge for italics, in canvas units.
  float Slant = 0;
  /// What the quad shows, for drawing it again at a pixel size: the character, the pen on the
  /// baseline it was placed from (canvas units) and its font size.
  std::uint32_t Codepoint = 0;
  Vector2 Pen{0};
  float Size = 0;
};

class TextLayout {
 public:
  /// Places `runs` inside `rect`; words wrap at the rectangle's width, "\n" breaks a line.
  static std::vector<PlacedGlyph> Build(const std::vector<TextRun>& runs, const Rect& rect, TextAlignment alignment,
                                        const FontAtlas& regular, const FontAtlas& bold);
  /// The next character of UTF-8 text at byte `i`, advancing `i` (a malformed byte reads as '?').
  static std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);
};

}  // namespace engine
