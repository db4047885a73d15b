#pragma once
// A TrueType font baked once into a texture of glyphs (Latin-1), drawn scaled to any size.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// One glyph placed for drawing: its rectangle (y up, in the units asked for) and its texture corners.
struct GlyphQuad {
  Vector2 Min{0}, Max{0};
  Vector2 UvMin{0}, UvMax{0};
};

class FontAtlas {
 public:
  static constexpr const char* RegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* BoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// Bakes the font at `path`; logs an error naming the file (and the package that ships it) and returns null if it
  /// cannot.
  static std::unique_ptr<FontAtlas> Load(const std::string& path, float bakedPixelHeight = 48.0f);

  /// Horizontal advance of a character at `size` units per em-line.
  float Advance(std::uint32_t codepoint, float size) const;
  /// Distance from the baseline to the top of the tallest glyphs, and the line step, at `size`.
  float Ascent(float size) const { return _ascent / _baked * size; }
  float LineHeight(float size) const { return (_ascent - _descent + _lineGap) / _baked * size; }
  /// The quad of a character with its baseline origin at `pen` (y up), at `size`; false for blanks.
  bool Glyph(std::uint32_t codepoint, const Vector2& pen, float size, GlyphQuad& out) const;
  /// White glyphs in the alpha channel.
  const std::shared_ptr<Texture>& AtlasTexture() const { return _texture; }

 private:
  struct Baked {
    float x0, y0, x1, y1;        // texels in the atlas, y down
    float xoff, yoff, xadvance;  // pixels at the baked size, y down
  };
  static constexpr std::uint32_t First = 32, Count = 224;  // space .. ÿ
  const Baked* Find(std::uint32_t codepoint) const;

  std::array<Baked, Count> _glyphs{};
  std::shared_ptr<Texture> _texture;
  int _size = 1024;
  float _baked = 48, _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace engine
