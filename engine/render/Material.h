#pragma once
// Surface look of a mesh: colour, optional main texture with tiling and offset, lit or unlit, emission.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  /// A white, lit, untextured material.
  Material() = default;
  /// A lit material of one colour (alpha below 1 draws see-through).
  explicit Material(const Color& color) : MainColor(color) {}

  /// Multiplies the texture and the vertex colours; alpha below 1 is blended.
  Color MainColor = Color::White();
  /// Null draws the colour alone.
  std::shared_ptr<Texture> MainTexture;
  /// Texture repeats across the surface's UV range.
  Vector2 Tiling{1, 1};
  /// Texture shift in texture widths; scrolling behaviours set it every frame.
  Vector2 Offset{0, 0};
  /// Skips the sun, shadows and fog (glowing things: muzzle flashes, markers).
  bool Unlit = false;
  /// Light the surface gives off itself, added after lighting (lamps, lit windows, flashes); above
  /// the scene's bloom threshold it glows.
  Color Emission = Color::Black();

  /// Tangent-space normals that give the surface its relief under light (a generated surface's
  /// normal map); null keeps the mesh's own normals.
  std::shared_ptr<Texture> NormalTexture;
  /// Samples the textures along the world axes, blended by the surface's facing, instead of by the
  /// mesh's coordinates: terrain and level blocks of any shape and size take one scale and nothing
  /// stretches. Tiling is then repeats per world unit, Offset a shift in repeats.
  bool Triplanar = false;
  /// Hides the texture's repeat at a distance, 0 (off) to 1: the picture is mixed with a copy of
  /// itself at a much larger scale and its brightness drifts slowly across the surface.
  float MacroVariation = 0;

  /// Offset of a texture property; "_MainTex" is the only one. Another name logs an error.
  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view property) const;
};

}  // namespace engine
