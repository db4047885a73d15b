/*
 * Rasterises glyphs on demand at exact pixel sizes and packs them into atlas pages. Find looks up
 * size and codepoint together and calls Rasterise on a miss, which places the glyph at the shelf
 * cursor (_x, _y, _rowHeight), writes its coverage into the last page's alpha and records its box
 * and texture corners. The cursor describes the last page alone, so earlier pages receive no more
 * glyphs.
 */
#include "engine/render/GlyphCache.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A texel of clear space round each glyph, so bilinear taps at its edge never reach a neighbour.
constexpr int kPadding = 1;

}  // namespace

GlyphCache::~GlyphCache() = default;

std::unique_ptr<GlyphCache> GlyphCache::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::unique_ptr<GlyphCache> cache(new GlyphCache());
  cache->_ttf.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  cache->_info = std::make_unique<stbtt_fontinfo>();
  // The font info points into _ttf, so those bytes must stay unchanged for the life of the cache.
  if (cache->_ttf.empty() ||
      !stbtt_InitFont(cache->_info.get(), cache->_ttf.data(), stbtt_GetFontOffsetForIndex(cache->_ttf.data(), 0))) {
    Log::Error("Render",
               "cannot read the font file " + path + " as TrueType; install the Debian package fonts-dejavu-core");
    return nullptr;
  }
  return cache;
}

const GlyphCache::Bitmap* GlyphCache::Find(std::uint32_t codepoint, int pixelSize) {
  if (pixelSize < 1 || pixelSize > MaxPixelSize) return nullptr;
  if (codepoint < 32 || codepoint > 255) codepoint = '?';
  const std::uint64_t key = (std::uint64_t(pixelSize) << 32) | codepoint;
  // A new entry starts as null and stays null for a blank, so blanks are not measured again.
  // Bitmaps live on the heap, so returned pointers survive a rehash of the map.
  auto [it, made] = _glyphs.try_emplace(key);
  if (made) it->second = Rasterise(codepoint, pixelSize);
  return it->second.get();
}

void GlyphCache::NewPage() {
  PixelBuffer pixels(PageSize, PageSize);
  for (std::size_t i = 0; i < pixels.Pixels.size(); i += 4)
    pixels.Pixels[i] = pixels.Pixels[i + 1] = pixels.Pixels[i + 2] = 255;
  _pages.push_back(std::make_shared<Texture>(std::move(pixels), TextureWrap::Clamp, TextureFilter::Bilinear));
  _x = _y = _rowHeight = 0;
}

std::unique_ptr<GlyphCache::Bitmap> GlyphCache::Rasterise(std::uint32_t codepoint, int pixelSize) {
  const float scale = stbtt_ScaleForPixelHeight(_info.get(), float(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(_info.get(), int(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return nullptr;  // a blank
  if (_pages.empty()) NewPage();
  if (_x + w + kPadding > PageSize) {
    _x = 0;
    _y += _rowHeight + kPadding;
    _rowHeight = 0;
  }
  // Checked after the row wrap, because the wrap moves _y. NewPage resets the cursor, so the
  // position must be computed after this line.
  if (_y + h + kPadding > PageSize) NewPage();
  const int px = _x + kPadding, py = _y + kPadding;
  // With _x at 0 and w 10, the glyph covers texels 1 to 10 and _x becomes 11; the next one starts
  // at 12, leaving texel 11 clear.
  _x += w + kPadding;
  _rowHeight = std::max(_rowHeight, h + kPadding);

  _scratch.assign(std::size_t(w) * h, 0);
  stbtt_MakeCodepointBitmap(_info.get(), _scratch.data(), w, h, w, scale, scale, int(codepoint));
  PixelBuffer& page = _pages.back()->EditPixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      page.Pixels[(std::size_t(py + y) * PageSize + px + x) * 4 + 3] = _scratch[std::size_t(y) * w + x];

  auto slot = std::make_unique<Bitmap>();
  // stb's box runs down from the baseline; ours runs up.
  slot->Left = x0;
  slot->Right = x1;
  // A box from y0 -12 to y1 3 becomes Top 12 and Bottom -3.
  slot->Bottom = -y1;
  slot->Top = -y0;
  slot->Page = PageCount() - 1;
  // Pages are uploaded with row 0 at the top, so v runs up from their bottom.
  const float s = float(PageSize);
  slot->UvMin = {float(px) / s, 1 - float(py + h) / s};
  slot->UvMax = {float(px + w) / s, 1 - float(py) / s};
  return slot;
}

}  // namespace engine
