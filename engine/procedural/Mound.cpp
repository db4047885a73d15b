/*
 * Shapes a heap as a height function and hands it to HeightField, which samples it on a grid.
 * Height falls from the crest to zero at an ellipse inside the footprint, with noise scaling the
 * rise.
 */
#include "engine/procedural/Mound.h"

#include <algorithm>
#include <cmath>

#include "engine/procedural/HeightField.h"
#include "engine/procedural/Noise.h"

namespace engine {

Geometry Mound::Build(const MoundSettings& s) {
  const Noise noise(s.Seed);
  const Vector2 half = glm::max(s.Size, Vector2(1e-3f)) * 0.5f;
  // Stopping short of ±1 keeps both divisors below at 0.05 or more.
  const float crest = std::clamp(s.Lean, -0.95f, 0.95f);
  HeightFieldSettings field;
  field.Size = s.Size;
  field.CellsX = s.CellsX;
  field.CellsZ = s.CellsZ;
  field.UnitsPerTile = s.UnitsPerTile;
  // Capturing locals by reference works because HeightField::Build calls this before they go out
  // of scope.
  field.Height = [&](float x, float z) {
    // Distance from the crest line, stretched on each side so both slopes reach the rim.
    const float u = x / half.x;
    // With crest 0.5, u = 1 gives 0.5/0.5 = 1 and u = -1 gives 1.5/1.5 = 1, so both ends meet the
    // rim.
    const float across = u >= crest ? (u - crest) / (1 - crest) : (crest - u) / (1 + crest);
    const float r2 = across * across + (z / half.y) * (z / half.y);
    if (r2 >= 1) return 0.0f;
    // Squaring makes the slope as well as the height reach zero at the rim, so there is no crease
    // there.
    const float rise = (1 - r2) * (1 - r2);
    const float bumps = 1 + s.Roughness * noise.Fractal(x * 0.6f, z * 0.6f, 3);
    return s.Height * rise * std::max(bumps, 0.0f);
  };
  return HeightField::Build(field);
}

}  // namespace engine
