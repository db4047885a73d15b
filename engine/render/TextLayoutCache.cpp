#include "engine/render/TextLayoutCache.h"

namespace engine {

bool TextLayoutCache::Same(const Source& s, const Text& text, const Rect& area) {
  return s.Markup == text.GetText() && s.Rich == text.RichTextEnabled && s.Bold == text.Bold &&
         s.Size == text.FontSize() && s.Tint == text.GetColor() && s.Alignment == text.Alignment &&
         s.Area.x == area.x && s.Area.y == area.y && s.Area.width == area.width && s.Area.height == area.height;
}

const std::vector<PlacedGlyph>& TextLayoutCache::Glyphs(const Text& text, const FontAtlas& regular,
                                                        const FontAtlas& bold) {
  Entry& e = _entries[&text];
  e.Used = true;
  const Rect area = text.DrawRect();
  // A new entry has size 0, which no label has. A label destroyed and another made at its address
  // compares by content, so it is never mistaken for the old one.
  if (e.From.Size != 0 && Same(e.From, text, area)) return e.Glyphs;
  e.From = {text.GetText(), text.RichTextEnabled, text.Bold, text.FontSize(), text.GetColor(), area, text.Alignment};
  e.Glyphs = TextLayout::Build(text.Runs(), area, text.Alignment, regular, bold);
  return e.Glyphs;
}

void TextLayoutCache::EndFrame() {
  std::erase_if(_entries, [](const auto& item) { return !item.second.Used; });
  for (auto& [text, entry] : _entries) entry.Used = false;
}

}  // namespace engine
