/*
 * Flattens what a map's levels place onto the ground plane once, in the constructor, as circles
 * and axis-aligned boxes. Free then tests a piece against both lists, so a spot must suit all the
 * levels at once. A layout changed later needs a new object.
 */
#include "content/art/ArtClearance.h"

namespace content {

using engine::Vector2;
using engine::Vector3;

ArtClearance::ArtClearance(const MapLayout& layout) {
  auto point = [this](const Vector3& p, float r) { _circles.push_back({{p.x, p.z}, r}); };
  for (const LevelSettings& l : layout.levels) {
    point(l.start, 3);
    for (const BlockSettings& b : l.blocks) {
      // A 4 by 2 block at the origin gives a box from (-3.5, -2.5) to (3.5, 2.5).
      const Vector2 half(b.size.x / 2 + 1.5f, b.size.z / 2 + 1.5f), c(b.position.x, b.position.z);
      if (b.kind != "wall") _boxes.push_back({c - half, c + half});
    }
    for (const auto* list : {&l.enemies, &l.zombies})
      for (const OpponentSettings& o : *list) {
        point(o.position, 2);
        for (const auto& stop : o.waypoints) point(stop.position, 2);
      }
    for (const WaveSettings& w : l.waves)
      for (const Vector3& p : w.points) point(p, 2);
    for (const PlacedSettings& p : l.pickups) point(p.position, 1.5f);
    for (const PlacedSettings& v : l.vehicles) point(v.position, 4);
  }
}

bool ArtClearance::Free(const Vector3& p, float radius) const {
  const Vector2 q(p.x, p.z);
  for (const auto& [c, r] : _circles)
    if (glm::length(q - c) < r + radius) return false;
  // Here y holds world z.
  for (const auto& [lo, hi] : _boxes)
    if (q.x > lo.x - radius && q.x < hi.x + radius && q.y > lo.y - radius && q.y < hi.y + radius) return false;
  return true;
}

}  // namespace content
