/*
 * Cuts an outline with holes into triangles by first making it one outline. Triangulate gathers
 * the corners in one point list and works on rings of indices into it, turned so the outer ring
 * runs counter-clockwise and the holes clockwise. Bridge then splices the holes into the outer
 * ring one at a time, and ClipEars cuts triangles off the joined ring. The helpers above them are
 * sign tests that rely on these directions, so the turning has to come before the joining and
 * clipping.
 */
#include "engine/procedural/PolygonTriangulator.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Twice the signed area of a, b, c: positive when c lies left of the line from a to b. For (0,0),
// (1,0), (0,1) it gives 1; swapping the last two gives -1.
float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inside or on an edge: a corner lying on an ear's cut would leave the outline touching itself.
bool InsideOrOn(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  // Holds only for a counter-clockwise triangle, which ClipEars makes sure of by testing the
  // corner's turn first.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Even-odd test: a ray from p towards larger x flips the answer at each edge it meets, so an odd
// number of hits means inside.
bool InsideOutline(const Vector2& p, const std::vector<Vector2>& points, const std::vector<std::uint32_t>& ring) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Vector2 &a = points[ring[i]], &b = points[ring[j]];
    // The first condition also guards the division: it holds only when the two ends differ in y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// True only for a proper crossing, with each segment's ends strictly on opposite sides of the
// other. Touching gives a zero and does not count, so a cut may end at a ring corner without being
// blocked by the edges that meet there.
bool Crosses(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  const float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether `p`, seen from ring corner i, lies in the solid's angle there.
bool InCorner(const std::vector<std::uint32_t>& ring, std::size_t i, const Vector2& p,
              const std::vector<Vector2>& pts) {
  const std::size_t n = ring.size();
  const Vector2 &prev = pts[ring[(i + n - 1) % n]], &at = pts[ring[i]], &next = pts[ring[(i + 1) % n]];
  const bool left = Cross(prev, at, p) >= 0, leftNext = Cross(at, next, p) >= 0;
  // At a convex corner p must be left of both edges; at a reflex one, left of either is enough. A
  // corner repeated by an earlier cut has a different angle at each copy, and this picks a copy
  // that faces the hole.
  return Cross(prev, at, next) >= 0 ? left && leftNext : left || leftNext;
}

// Joins a hole (clockwise) into the ring (counter-clockwise) by a cut from the hole's rightmost
// corner to the nearest ring corner on its right that it can see, so one outline remains. Holes
// go right to left, so the cut cannot cross one not yet joined.
bool Bridge(std::vector<std::uint32_t>& ring, const std::vector<std::uint32_t>& hole, const std::vector<Vector2>& pts) {
  std::size_t m = 0;
  for (std::size_t i = 1; i < hole.size(); ++i)
    if (pts[hole[i]].x > pts[hole[m]].x) m = i;
  const Vector2 from = pts[hole[m]];
  auto sees = [&](const Vector2& to) {
    for (std::size_t i = 0; i < ring.size(); ++i)
      if (Crosses(from, to, pts[ring[i]], pts[ring[(i + 1) % ring.size()]])) return false;
    for (std::size_t i = 0; i < hole.size(); ++i)
      if (Crosses(from, to, pts[hole[i]], pts[hole[(i + 1) % hole.size()]])) return false;
    return true;
  };
  // The ring's size stands for "none found"; if it remains so, the function returns false and
  // leaves the ring as it was.
  std::size_t best = ring.size();
  float bestDistance = 3.4e38f;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vector2& p = pts[ring[i]];
    const float d = glm::distance(p, from);
    // The cheap tests run first, because sees() walks every edge of both the ring and the hole.
    if (p.x < from.x || d >= bestDistance || !InCorner(ring, i, from, pts) || !sees(p)) continue;
    best = i;
    bestDistance = d;
  }
  if (best == ring.size()) return false;
  std::vector<std::uint32_t> joined(ring.begin(), ring.begin() + best + 1);
  // The <= visits the hole's starting corner twice, and the ring corner is pushed again after it,
  // so the cut is walked out and back. A ring of 4 and a hole of 4 give 10 entries: the 8 corners
  // plus the two repeated ends.
  for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
  joined.push_back(ring[best]);
  joined.insert(joined.end(), ring.begin() + best + 1, ring.end());
  ring = std::move(joined);
  return true;
}

// Walks round the ring and removes corners whose triangle with both neighbours is convex and holds
// no other corner. Expects a counter-clockwise ring.
std::vector<std::uint32_t> ClipEars(std::vector<std::uint32_t> ring, const std::vector<Vector2>& pts) {
  std::vector<std::uint32_t> out;
  std::size_t stuck = 0;
  // `stuck` counts the corners passed since the last removal; a full round without one ends the
  // loop, which would otherwise run forever.
  for (std::size_t i = 0; ring.size() > 3 && stuck < ring.size();) {
    const std::size_t n = ring.size();
    const std::uint32_t a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
    const Vector2 &pa = pts[a], &pb = pts[b], &pc = pts[c];
    bool ear = Cross(pa, pb, pc) > 0;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const Vector2& p = pts[ring[k]];
      // Compares positions, not indices: cuts put the same corner in the ring twice, and the other
      // copy would otherwise block the ear as a point on its edge.
      if (p != pa && p != pb && p != pc && InsideOrOn(p, pa, pb, pc)) ear = false;
    }
    // A back-and-forth spike (the two sides of a cut) has no area and goes without a triangle.
    const bool spike = pa == pc;
    if (ear || spike) {
      if (ear) out.insert(out.end(), {a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i % n));
      stuck = 0;
      // The cursor now points at the corner after the removed one; the modulo brings it back to 0
      // if the last was erased.
      i = i % ring.size();
    } else {
      ++stuck;
      i = (i + 1) % n;
    }
  }
  // The last three corners need no emptiness test, but are dropped if they have no area.
  if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0)
    out.insert(out.end(), ring.begin(), ring.end());
  return out;
}

}  // namespace

float PolygonTriangulator::SignedArea(const Outline& o) {
  float area = 0;
  // Shoelace sum over the edges from j to i. A unit square listed counter-clockwise sums to 2,
  // giving an area of 1. For an empty outline j wraps round, but the loop does not run.
  for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) area += (o[j].x * o[i].y - o[i].x * o[j].y);
  return o.size() < 3 ? 0.0f : area / 2;
}

std::vector<std::uint32_t> PolygonTriangulator::Triangulate(const Outline& outer, const std::vector<Outline>& holes,
                                                            std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::vector<std::uint32_t>{};
  };
  if (outer.size() < 3 || SignedArea(outer) == 0) return fail("the outline needs three corners and some area");
  std::vector<Vector2> pts(outer);
  std::vector<std::uint32_t> ring(outer.size());
  std::iota(ring.begin(), ring.end(), 0u);
  // Reverses the indices and leaves the points in place, so the results still refer to the
  // caller's corner order.
  if (SignedArea(outer) < 0) std::reverse(ring.begin(), ring.end());
  std::vector<std::vector<std::uint32_t>> holeRings;
  for (std::size_t h = 0; h < holes.size(); ++h) {
    if (holes[h].size() < 3 || SignedArea(holes[h]) == 0)
      return fail("hole " + std::to_string(h) + " needs three corners and some area");
    std::vector<std::uint32_t> hr(holes[h].size());
    // The numbering must be taken before the points are appended: after an outer outline of 4
    // corners, the first hole starts at index 4.
    std::iota(hr.begin(), hr.end(), static_cast<std::uint32_t>(pts.size()));
    pts.insert(pts.end(), holes[h].begin(), holes[h].end());
    for (std::uint32_t i : hr)
      if (!InsideOutline(pts[i], pts, ring)) return fail("hole " + std::to_string(h) + " is not inside the outline");
    if (SignedArea(holes[h]) > 0) std::reverse(hr.begin(), hr.end());
    holeRings.push_back(std::move(hr));
  }
  auto rightmost = [&](const std::vector<std::uint32_t>& r) {
    float x = pts[r[0]].x;
    for (std::uint32_t i : r) x = std::max(x, pts[i].x);
    return x;
  };
  // Right to left, so each cut runs to the outline or to a hole already joined, never across one.
  std::sort(holeRings.begin(), holeRings.end(), [&](auto& a, auto& b) { return rightmost(a) > rightmost(b); });
  for (const auto& hr : holeRings)
    if (!Bridge(ring, hr, pts)) return fail("a hole could not be joined to the outline; do holes overlap?");
  std::vector<std::uint32_t> triangles = ClipEars(std::move(ring), pts);
  if (triangles.empty()) return fail("the outline could not be cut into triangles");
  return triangles;
}

}  // namespace engine
