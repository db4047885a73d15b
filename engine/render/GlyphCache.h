#pragma once
// A TrueType font's glyphs rasterised at the whole pixel sizes text is drawn at, packed into atlas
// pages as they are first asked for, so text on the screen is drawn texel for pixel: sharp at
// every size and canvas scale (FontAtlas's one baked size, scaled, blurs large text and aliases
// small text).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace engine {

class GlyphCache {
 public:
  /// One rasterised glyph: its box in whole pixels from the pen on the baseline (y up), the atlas
  /// page it is on and its texture corners there.
  struct Bitmap {
    int Left = 0, Bottom = 0, Right = 0, Top = 0;
    int Page = 0;
    Vector2 UvMin{0}, UvMax{0};
  };
  /// Texels a side of each atlas page.
  static constexpr int PageSize = 1024;
  /// Sizes above this are not rasterised (callers draw them scaled instead).
  static constexpr int MaxPixelSize = 256;

  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  /// Reads the font at `path`; logs an error naming the file and returns null if it cannot.
  static std::unique_ptr<GlyphCache> Load(const std::string& path);

  /// The glyph of `codepoint` (outside Latin-1 it is '?', as in FontAtlas) at `pixelSize` pixels
  /// per em-line (1..MaxPixelSize), rasterised on first use; null for blanks and other sizes.
  const Bitmap* Find(std::uint32_t codepoint, int pixelSize);
  /// Atlas pages: white, the glyphs in alpha, row 0 at the top.
  int PageCount() const { return static_cast<int>(_pages.size()); }
  const std::shared_ptr<Texture>& Page(int index) const { return _pages[index]; }

 private:
  GlyphCache() = default;
  std::unique_ptr<Bitmap> Rasterise(std::uint32_t codepoint, int pixelSize);
  void NewPage();

  std::vector<unsigned char> _ttf;
  std::unique_ptr<stbtt_fontinfo> _info;
  // Key: the pixel size above the codepoint; blanks are kept as null.
  std::unordered_map<std::uint64_t, std::unique_ptr<Bitmap>> _glyphs;
  std::vector<std::shared_ptr<Texture>> _pages;
  // Shelf packing on the last page: glyphs fill a row left to right; a new row starts above the tallest.
  int _x = 0, _y = 0, _rowHeight = 0;
  std::vector<unsigned char> _scratch;
};

}  // namespace engine
