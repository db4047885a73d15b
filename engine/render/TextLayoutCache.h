#pragma once
// Laid-out glyphs of each label, kept until its string, style or rectangle changes, so a steady
// HUD lays nothing out and allocates nothing.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextLayout.h"

namespace engine {

class TextLayoutCache {
 public:
  /// The glyphs of `text` laid out with the two fonts (laid out again only when the label changed).
  const std::vector<PlacedGlyph>& Glyphs(const Text& text, const FontAtlas& regular, const FontAtlas& bold);
  /// Forgets labels not asked for since the last call; once per frame.
  void EndFrame();
  /// Labels held.
  std::size_t Count() const { return _entries.size(); }

 private:
  // Everything the layout depends on.
  struct Source {
    std::string Markup;
    bool Rich = false;
    bool Bold = false;
    int Size = 0;
    Color Tint;
    Rect Area;
    TextAlignment Alignment = TextAlignment::UpperLeft;
  };
  struct Entry {
    Source From;
    std::vector<PlacedGlyph> Glyphs;
    bool Used = false;
  };
  static bool Same(const Source& s, const Text& text, const Rect& area);

  std::unordered_map<const Text*, Entry> _entries;
};

}  // namespace engine
