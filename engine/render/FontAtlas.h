#pragma once
// A TrueType font's metrics for laying text out, and a texture of its glyphs (Latin-1) at one
// baked size for text drawn scaled (in the world, or larger than screen glyphs are rasterised).
// The texture is baked on first use, so a start that only lays out and draws screen text never
// pays for it.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace engine {

/// One glyph placed for drawing: its rectangle (y up, in the units asked for).
struct GlyphQuad {
  Vector2 Min{0}, Max{0};
};

class FontAtlas {
 public:
  static constexpr const char* RegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* BoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  /// Reads the font at `path` for baking at `bakedPixelHeight`; logs an error naming the file (and the package that
  /// ships it) and returns null if it cannot.
  static std::unique_ptr<FontAtlas> Load(const std::string& path, float bakedPixelHeight = 48.0f);

  /// Horizontal advance of a character at `size` units per em-line.
  float Advance(std::uint32_t codepoint, float size) const;
  /// Distance from the baseline to the top of the tallest glyphs, and the line step, at `size`.
  float Ascent(float size) const { return _ascent / _baked * size; }
  float LineHeight(float size) const { return (_ascent - _descent + _lineGap) / _baked * size; }
  /// The quad of a character with its baseline origin at `pen` (y up), at `size`; false for blanks.
  bool Glyph(std::uint32_t codepoint, const Vector2& pen, float size, GlyphQuad& out) const;
  /// White glyphs in the alpha channel, baked on the first call.
  const std::shared_ptr<Texture>& AtlasTexture() const;
  /// Where a character's glyph lies in AtlasTexture (texture corners, v up); baked on the first call.
  std::pair<Vector2, Vector2> Uvs(std::uint32_t codepoint) const;

 private:
  FontAtlas() = default;
  struct Baked {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // texels in the atlas, y down (known once baked)
    float xoff = 0, yoff = 0;              // pixels at the baked size, y down
    float width = 0, height = 0, xadvance = 0;
  };
  static constexpr std::uint32_t First = 32, Count = 224;  // space .. ÿ
  const Baked* Find(std::uint32_t codepoint) const;
  void Bake() const;

  std::vector<unsigned char> _ttf;
  std::unique_ptr<stbtt_fontinfo> _info;
  mutable std::array<Baked, Count> _glyphs{};
  mutable std::shared_ptr<Texture> _texture;
  int _size = 1024;
  float _baked = 48, _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace engine
