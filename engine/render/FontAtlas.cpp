/*
 * Reads a TrueType file, keeps its metrics at one baked pixel height and rescales them to the size
 * a caller asks for. Load fills offsets, box sizes and advances for codepoints 32 to 255; Bake
 * later packs the glyph images and adds their texel corners to the same table. Advance and Glyph
 * work from the metrics alone, while AtlasTexture and Uvs trigger the bake if it has not happened
 * yet.
 */
#include "engine/render/FontAtlas.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Defined here because destroying the unique_ptr needs the complete stbtt_fontinfo, which the
// header only declares.
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path, float bakedPixelHeight) {
  std::ifstream file(path, std::ios::binary);
  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  // stbtt_fontinfo keeps a pointer into these bytes, so _ttf must stay alive and unchanged as long
  // as _info is used. A file that cannot be opened leaves the buffer empty.
  atlas->_ttf.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (atlas->_ttf.empty()) {
    Log::Error("Render", "cannot read the font file " + path + "; install the Debian package fonts-dejavu-core");
    return nullptr;
  }
  atlas->_info = std::make_unique<stbtt_fontinfo>();
  stbtt_fontinfo& info = *atlas->_info;
  if (!stbtt_InitFont(&info, atlas->_ttf.data(), stbtt_GetFontOffsetForIndex(atlas->_ttf.data(), 0))) {
    Log::Error("Render",
               "the font file " + path + " is not a TrueType font; reinstall the Debian package fonts-dejavu-core");
    return nullptr;
  }
  atlas->_baked = bakedPixelHeight;
  const float scale = stbtt_ScaleForPixelHeight(&info, bakedPixelHeight);
  // The boxes the packer will give each glyph, known without rasterising any.
  for (std::uint32_t i = 0; i < Count; ++i) {
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&info, int(First + i), &advance, &bearing);
    stbtt_GetCodepointBitmapBox(&info, int(First + i), scale, scale, &x0, &y0, &x1, &y1);
    Baked& g = atlas->_glyphs[i];
    g.xoff = float(x0);
    g.yoff = float(y0);
    g.width = float(x1 - x0);
    g.height = float(y1 - y0);
    g.xadvance = scale * float(advance);
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  atlas->_ascent = ascent * scale;
  atlas->_descent = descent * scale;
  atlas->_lineGap = lineGap * scale;
  return atlas;
}

void FontAtlas::Bake() const {
  std::vector<unsigned char> alpha(std::size_t(_size) * _size);
  stbtt_pack_context pack;
  std::vector<stbtt_packedchar> packed(Count);
  stbtt_PackBegin(&pack, alpha.data(), _size, _size, 0, 1, nullptr);
  // Uses the same pixel height as Load, so the packed images match the boxes measured there. A
  // failure is only logged, and the atlas is still built from the glyphs that fitted.
  const bool ok = stbtt_PackFontRange(&pack, _ttf.data(), 0, _baked, First, Count, packed.data());
  stbtt_PackEnd(&pack);
  if (!ok) Log::Warning("Render", "some glyphs did not fit the font atlas");
  for (std::uint32_t i = 0; i < Count; ++i) {
    const stbtt_packedchar& p = packed[i];
    Baked& g = _glyphs[i];
    g.x0 = p.x0;
    g.y0 = p.y0;
    g.x1 = p.x1;
    g.y1 = p.y1;
  }
  PixelBuffer pixels(_size, _size);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    // Colour is white everywhere and coverage sits in alpha, so filtering at a glyph's edge blends
    // no dark fringe into the text colour.
    pixels.Pixels[i * 4 + 0] = pixels.Pixels[i * 4 + 1] = pixels.Pixels[i * 4 + 2] = 255;
    pixels.Pixels[i * 4 + 3] = alpha[i];
  }
  _texture = std::make_shared<Texture>(std::move(pixels), TextureWrap::Clamp, TextureFilter::Linear);
}

const std::shared_ptr<Texture>& FontAtlas::AtlasTexture() const {
  if (!_texture) Bake();
  return _texture;
}

const FontAtlas::Baked* FontAtlas::Find(std::uint32_t codepoint) const {
  // Characters outside the table share the entry of '?', so the result is never null: 'A' (65)
  // gives index 33, while 300 becomes 63 and gives index 31.
  if (codepoint < First || codepoint >= First + Count) codepoint = '?';
  return &_glyphs[codepoint - First];
}

float FontAtlas::Advance(std::uint32_t codepoint, float size) const {
  return Find(codepoint)->xadvance / _baked * size;
}

bool FontAtlas::Glyph(std::uint32_t codepoint, const Vector2& pen, float size, GlyphQuad& out) const {
  const Baked* g = Find(codepoint);
  if (g->width <= 0) return false;
  const float k = size / _baked;
  // The stored box runs down from the baseline, so y is negated and the edges swap. With yoff -20,
  // height 28 and k 0.5, the quad runs from 4 below the pen to 10 above it.
  out.Min = {pen.x + g->xoff * k, pen.y - (g->yoff + g->height) * k};
  out.Max = {pen.x + (g->xoff + g->width) * k, pen.y - g->yoff * k};
  return true;
}

std::pair<Vector2, Vector2> FontAtlas::Uvs(std::uint32_t codepoint) const {
  // The texel corners are zero until Bake has run, so it is forced before they are read.
  AtlasTexture();
  const Baked* g = Find(codepoint);
  // The atlas texture is uploaded with row 0 at the top, so v runs up from its bottom.
  const float s = float(_size);
  return {{g->x0 / s, 1 - g->y1 / s}, {g->x1 / s, 1 - g->y0 / s}};
}

}  // namespace engine
