#include "engine/render/FontAtlas.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path, float bakedPixelHeight) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (ttf.empty()) {
    Log::Error("Render", "cannot read the font file " + path + "; install the Debian package fonts-dejavu-core");
    return nullptr;
  }
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    Log::Error("Render",
               "the font file " + path + " is not a TrueType font; reinstall the Debian package fonts-dejavu-core");
    return nullptr;
  }
  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  atlas->_baked = bakedPixelHeight;
  std::vector<unsigned char> alpha(std::size_t(atlas->_size) * atlas->_size);
  stbtt_pack_context pack;
  std::vector<stbtt_packedchar> packed(Count);
  stbtt_PackBegin(&pack, alpha.data(), atlas->_size, atlas->_size, 0, 1, nullptr);
  const bool ok = stbtt_PackFontRange(&pack, ttf.data(), 0, bakedPixelHeight, First, Count, packed.data());
  stbtt_PackEnd(&pack);
  if (!ok) Log::Warning("Render", "some glyphs of " + path + " did not fit the font atlas");
  for (std::uint32_t i = 0; i < Count; ++i) {
    const stbtt_packedchar& p = packed[i];
    atlas->_glyphs[i] = {float(p.x0), float(p.y0), float(p.x1), float(p.y1), p.xoff, p.yoff, p.xadvance};
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  const float scale = stbtt_ScaleForPixelHeight(&info, bakedPixelHeight);
  atlas->_ascent = ascent * scale;
  atlas->_descent = descent * scale;
  atlas->_lineGap = lineGap * scale;
  PixelBuffer pixels(atlas->_size, atlas->_size);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    pixels.Pixels[i * 4 + 0] = pixels.Pixels[i * 4 + 1] = pixels.Pixels[i * 4 + 2] = 255;
    pixels.Pixels[i * 4 + 3] = alpha[i];
  }
  atlas->_texture = std::make_shared<Texture>(std::move(pixels), TextureWrap::Clamp, TextureFilter::Linear);
  return atlas;
}

const FontAtlas::Baked* FontAtlas::Find(std::uint32_t codepoint) const {
  if (codepoint < First || codepoint >= First + Count) codepoint = '?';
  return &_glyphs[codepoint - First];
}

float FontAtlas::Advance(std::uint32_t codepoint, float size) const {
  return Find(codepoint)->xadvance / _baked * size;
}

bool FontAtlas::Glyph(std::uint32_t codepoint, const Vector2& pen, float size, GlyphQuad& out) const {
  const Baked* g = Find(codepoint);
  if (g->x1 <= g->x0) return false;
  const float k = size / _baked;
  const float w = g->x1 - g->x0, h = g->y1 - g->y0;
  out.Min = {pen.x + g->xoff * k, pen.y - (g->yoff + h) * k};
  out.Max = {pen.x + (g->xoff + w) * k, pen.y - g->yoff * k};
  // The atlas texture is uploaded with row 0 at the top, so v runs up from its bottom.
  const float s = float(_size);
  out.UvMin = {g->x0 / s, 1 - g->y1 / s};
  out.UvMax = {g->x1 / s, 1 - g->y0 / s};
  return true;
}

}  // namespace engine
