#pragma once
// Surfaces made in code: each kind is a recipe of seeded, tiling noise and patterns that gives a
// colour picture and a height field (for its normal map).
#include <cstdint>
#include <string_view>

#include "engine/procedural/SurfaceImage.h"

namespace engine {

enum class SurfaceKind {
  ValueNoise,       ///< grey value noise, several octaves
  GradientNoise,    ///< grey gradient noise, several octaves
  Concrete,         ///< grey, blotched, speckled, with small pits
  Brick,            ///< running bond, one brick per ¼ of the width, mortar joints
  Plaster,          ///< warm off-white, soft blotches and fine grain
  Sand,             ///< ochre with wind ripples and grain
  Snow,             ///< blue-white drifts with glints
  Asphalt,          ///< dark grey aggregate
  AsphaltMarkings,  ///< asphalt with a worn white dashed line down its middle (along the rows)
  CorrugatedMetal,  ///< ridged sheet along the columns, streaked with rust (tint it for containers)
  Wood,             ///< planks with grain and rings along the columns
  Camouflage,       ///< four-tone blotches (woodland by default; tint recolours)
  Cloth,            ///< woven threads
  Skin,             ///< warm, even tone with faint blotches and pores
};

struct SurfaceSettings {
  /// Pixels along each side (a power of two from 16 to 2048).
  int Size = 256;
  /// One seed, one picture: the same seed gives the same pixels.
  std::uint32_t Seed = 1;
  /// Multiplies the recipe's colours (metal sheets, cloth, skin tones).
  Color Tint = Color::White();
  bool operator==(const SurfaceSettings&) const = default;
};

class SurfaceGenerator {
 public:
  /// The picture and height of `kind`; a size that is not a power of two in range is raised to
  /// the next one that is (and clamped), so the picture always tiles and mips cleanly.
  static SurfaceImage Generate(SurfaceKind kind, const SurfaceSettings& settings = {});
  /// The kind's name as content and logs spell it ("Concrete", "AsphaltMarkings" …).
  static std::string_view Name(SurfaceKind kind);
};

}  // namespace engine
