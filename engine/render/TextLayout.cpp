/*
 * Turns styled runs into glyphs with positions in a y-up rectangle. Build has Wrap split the text
 * into lines and Measure find their widths and heights, then walks a pen along each line from the
 * top down. The lines are measured before the first glyph is placed, since middle and lower
 * alignment depend on the height of the whole block.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Item {
  std::uint32_t Codepoint;
  // Points into the caller's runs, which must outlive the lines.
  const TextRun* Run;
  float Advance;
};

struct Line {
  std::vector<Item> Items;
  float Width = 0;
  float Ascent = 0;
  float Height = 0;
};

const FontAtlas& FontOf(const TextRun& run, const FontAtlas& regular, const FontAtlas& bold) {
  return run.Bold ? bold : regular;
}

void Measure(Line& line, const FontAtlas& regular, const FontAtlas& bold, float fallbackSize) {
  line.Width = 0;
  // The fallback size sets the smallest height, so a blank line still takes up room; larger runs
  // then raise it.
  line.Ascent = regular.Ascent(fallbackSize);
  line.Height = regular.LineHeight(fallbackSize);
  for (const Item& it : line.Items) {
    line.Width += it.Advance;
    const FontAtlas& f = FontOf(*it.Run, regular, bold);
    line.Ascent = std::max(line.Ascent, f.Ascent(float(it.Run->Size)));
    line.Height = std::max(line.Height, f.LineHeight(float(it.Run->Size)));
  }
}

// Greedy word wrap: a word that does not fit moves to a new line; a word longer than a line stays whole.
std::vector<Line> Wrap(const std::vector<TextRun>& runs, float width, const FontAtlas& regular, const FontAtlas& bold) {
  std::vector<Line> lines(1);
  std::vector<Item> word;
  float lineWidth = 0, wordWidth = 0;
  auto placeWord = [&] {
    // An empty line takes the word whatever its width, so an overlong word gets no blank line
    // before it. The small allowance absorbs rounding in the summed advances.
    if (!lines.back().Items.empty() && lineWidth + wordWidth > width + 0.01f) {
      // Drop the trailing space of the line being closed.
      if (lines.back().Items.back().Codepoint == ' ') lines.back().Items.pop_back();
      lines.emplace_back();
      lineWidth = 0;
    }
    lines.back().Items.insert(lines.back().Items.end(), word.begin(), word.end());
    lineWidth += wordWidth;
    word.clear();
    wordWidth = 0;
  };
  for (const TextRun& run : runs) {
    const FontAtlas& font = FontOf(run, regular, bold);
    for (std::size_t i = 0; i < run.Text.size();) {
      const std::uint32_t c = TextLayout::NextCodepoint(run.Text, i);
      if (c == '\n') {
        // The pending word belongs to the line being ended, so it is placed first. Two breaks in a
        // row leave an empty line between.
        placeWord();
        lines.emplace_back();
        lineWidth = 0;
        continue;
      }
      const Item item{c, &run, font.Advance(c, float(run.Size))};
      word.push_back(item);
      wordWidth += item.Advance;
      if (c == ' ') placeWord();
    }
  }
  placeWord();
  return lines;
}

}  // namespace

std::uint32_t TextLayout::NextCodepoint(std::string_view text, std::size_t& i) {
  const std::size_t n = Utf8::CharLength(text, i);
  if (n == 0) {
    // Stepping one byte past malformed input keeps the caller's loop moving.
    ++i;
    return '?';
  }
  const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + k])); };
  // The lead byte loses its length bits, then each further byte adds six: E2 82 AC gives 2, then
  // 0x82, then 0x20AC.
  std::uint32_t c = n == 1 ? b(0) : n == 2 ? b(0) & 0x1f : n == 3 ? b(0) & 0x0f : b(0) & 0x07;
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (b(k) & 0x3f);
  i += n;
  return c;
}

std::vector<PlacedGlyph> TextLayout::Build(const std::vector<TextRun>& runs, const Rect& rect, TextAlignment alignment,
                                           const FontAtlas& regular, const FontAtlas& bold) {
  const float fallbackSize = runs.empty() ? 14.0f : float(runs.front().Size);
  std::vector<Line> lines = Wrap(runs, rect.width, regular, bold);
  float blockHeight = 0;
  for (Line& l : lines) {
    Measure(l, regular, bold, fallbackSize);
    blockHeight += l.Height;
  }
  const int a = static_cast<int>(alignment);
  // Relies on the alignments being numbered row by row from the upper left: 5 gives column 2 and
  // row 1, middle right.
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const float top = row == 0   ? rect.y + rect.height
                    : row == 1 ? rect.y + (rect.height + blockHeight) / 2
                               : rect.y + blockHeight;
  std::vector<PlacedGlyph> out;
  float lineTop = top;
  for (const Line& l : lines) {
    float pen = column == 0   ? rect.x
                : column == 1 ? rect.x + (rect.width - l.Width) / 2
                              : rect.x + rect.width - l.Width;
    const float baseline = lineTop - l.Ascent;
    for (const Item& it : l.Items) {
      PlacedGlyph g;
      g.Bold = it.Run->Bold;
      g.Tint = it.Run->Tint;
      g.Codepoint = it.Codepoint;
      g.Pen = {pen, baseline};
      g.Size = float(it.Run->Size);
      if (FontOf(*it.Run, regular, bold).Glyph(it.Codepoint, g.Pen, g.Size, g.Quad)) {
        g.Slant = it.Run->Italic ? (g.Quad.Max.y - g.Quad.Min.y) * 0.2f : 0;
        out.push_back(g);
      }
      // Characters without a quad still move the pen, which is what leaves their gap.
      pen += it.Advance;
    }
    lineTop -= l.Height;
  }
  return out;
}

}  // namespace engine
