/*
 * Lays out a paved square with a fountain, two facing rows of stalls and pennants strung along
 * them. Place drives the work: it tests each spot against the level and puts down a piece, with
 * its mesh, material and collider, only where the spot is free. The fountain and stall meshes are
 * built round their own origins, while the paving and the pennants are built in the square's
 * coordinates and so hang at zero. Each stall placed also records its two front posts, and the
 * pennants are strung from those records, so they have to come after the stalls.
 */
#include "content/art/CityMarket.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/art/ArtClearance.h"
#include "content/art/ArtMaterials.h"
#include "content/art/ArtPlacement.h"
#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::ModelBuilder;
using engine::Vector2;
using engine::Vector3;

// The square: between the cross streets, west of the avenue's pavement edge.
const Vector2 SquareMin(-36, 32), SquareMax(-8, 58);
// The pavement's top, which the square's stones sit on.
constexpr float Pavement = 0.09f;
// Matches the number of stripe pairs in Stall; Place counts through the designs with it.
constexpr int Designs = 3;
// Width, height and depth. The stall mesh, its collider, the recorded post positions and the foot
// of the pennant rods all derive from this, so they move together when it changes.
const Vector3 StallSize(3, 2.6f, 2);
constexpr float FountainRadius = 2.6f;

std::shared_ptr<engine::Mesh> Paving() {
  ModelBuilder m;
  const Vector2 size = SquareMax - SquareMin, centre = (SquareMin + SquareMax) * 0.5f;
  // The square is 28 by 26, centred on (-22, 45). The slab is 0.02 thick and ends at 0.11.
  ArtShapes::Block(m, {centre.x, Pavement + 0.01f, centre.y}, {size.x, 0.02f, size.y}, Color(0.86f, 0.8f, 0.7f));
  // A border of darker setts.
  for (float s : {-1.0f, 1.0f}) {
    // The border runs from 0.106 to 0.116, so it starts inside the slab and ends 0.006 above it;
    // level tops would flicker against each other. Being 0.8 wide and centred 0.4 in, it ends
    // flush with the slab's edge.
    ArtShapes::Block(m, {centre.x, Pavement + 0.021f, centre.y + s * (size.y / 2 - 0.4f)}, {size.x, 0.01f, 0.8f},
                     Color(0.55f, 0.5f, 0.46f));
    ArtShapes::Block(m, {centre.x + s * (size.x / 2 - 0.4f), Pavement + 0.021f, centre.y}, {0.8f, 0.01f, size.y},
                     Color(0.55f, 0.5f, 0.46f));
  }
  return m.Build();
}

std::shared_ptr<engine::Mesh> Fountain() {
  ModelBuilder m;
  const Color stone(0.78f, 0.74f, 0.66f);
  engine::LatheSettings basin;
  const float r = FountainRadius;
  // Points are radius and height, followed from the axis outward and back: up the outer wall to
  // 0.55, over the rim at 0.6, then down inside to a floor at 0.35.
  basin.Profile = {{0, 0}, {r, 0}, {r, 0.55f}, {r - 0.3f, 0.6f}, {r - 0.3f, 0.35f}, {0, 0.35f}};
  basin.Segments = 20;
  m.Add(*engine::Lathe::Build(basin).ToMesh(), Vector3(0), stone);
  // The disc starts on the basin's floor and is 0.05 thick, so its surface lies at 0.4, which is
  // 0.2 below the rim. Its radius is that of the inner wall.
  ArtShapes::Post(m, {0, 0.35f, 0}, 0.05f, r - 0.3f, Color(0.3f, 0.5f, 0.6f), 20);  // water
  engine::LatheSettings column;
  column.Profile = {{0, 0},         {0.3f, 0},     {0.22f, 1.2f}, {0.9f, 1.35f}, {0.95f, 1.5f},
                    {0.25f, 1.55f}, {0.15f, 2.1f}, {0.25f, 2.2f}, {0, 2.3f}};
  column.Segments = 12;
  m.Add(*engine::Lathe::Build(column).ToMesh(), {0, 0.35f, 0}, stone);
  return m.Build();
}

// A stall along x, its counter toward -z under an awning striped in its colours.
std::shared_ptr<engine::Mesh> Stall(std::uint32_t seed) {
  ArtSeed random(seed);
  const Color stripes[][2] = {{{0.8f, 0.15f, 0.12f, 1}, {0.95f, 0.93f, 0.88f, 1}},
                              {{0.15f, 0.4f, 0.65f, 1}, {0.95f, 0.93f, 0.88f, 1}},
                              {{0.2f, 0.55f, 0.3f, 1}, {0.95f, 0.85f, 0.3f, 1}}};
  // The seed does two jobs: its remainder picks the stripe pair, and the generator seeded with it
  // picks the produce and its shades. Seeds 0, 1 and 2 therefore give three different colourings.
  const Color* stripe = stripes[seed % 3];
  const Color wood(0.5f, 0.34f, 0.2f);
  const Vector3 s = StallSize;
  ModelBuilder m;
  ArtShapes::Block(m, {0, 0.45f, -0.3f}, {s.x, 0.9f, 1.2f}, wood);
  ArtShapes::Block(m, {0, 0.92f, -0.3f}, {s.x + 0.1f, 0.05f, 1.3f}, ArtShapes::Shade(wood, 1.2f));
  // Trays of fruit and vegetables on the counter.
  const Color produce[] = {{0.95f, 0.55f, 0.1f, 1},
                           {0.8f, 0.12f, 0.1f, 1},
                           {0.45f, 0.7f, 0.2f, 1},
                           {0.95f, 0.85f, 0.2f, 1},
                           {0.45f, 0.2f, 0.45f, 1}};
  for (int t = 0; t < 3; ++t) {
    // The trays stand a third of the width apart, at x = -1, 0 and 1 for a stall 3 wide.
    const float x = -s.x / 3 + s.x / 3 * static_cast<float>(t);
    ArtShapes::Block(m, {x, 1.0f, -0.3f}, {0.85f, 0.12f, 0.9f}, ArtShapes::Shade(wood, 1.4f));
    const Color fruit = produce[random.Below(5)];
    // Six balls in two rows of three: i % 3 gives the column and the whole division i / 3 the row.
    // Their centres are at 1.12 with radius 0.11, so they sink a little into the tray, whose top
    // is at 1.06.
    for (int i = 0; i < 6; ++i)
      ArtShapes::Ball(m,
                      {x - 0.25f + 0.25f * static_cast<float>(i % 3), 1.12f, -0.55f + 0.4f * static_cast<float>(i / 3)},
                      0.11f, ArtShapes::Shade(fruit, random.Range(0.85f, 1.1f)), Vector3(1), 6);
  }
  // The posts stand 0.06 in from the corners. Place repeats this inset when it works out where the
  // front posts are, so the two must agree or the pennant rods miss the posts.
  for (float x : {-s.x / 2 + 0.06f, s.x / 2 - 0.06f})
    for (float z : {-s.z / 2 + 0.06f, s.z / 2 - 0.06f}) ArtShapes::Block(m, {x, s.y / 2, z}, {0.08f, s.y, 0.08f}, wood);
  // The awning, sloping down toward the customers.
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    // The awning overhangs by 0.1 at each end: eight strips of 0.4 cover 3.2, the first centred at
    // -1.4.
    const float x = -s.x / 2 - 0.1f + (s.x + 0.2f) * (static_cast<float>(i) + 0.5f) / n;
    ArtShapes::Block(m, {x, s.y - 0.15f, 0}, {(s.x + 0.2f) / n, 0.04f, s.z + 0.5f}, stripe[i % 2],
                     engine::Mathf::Euler(-10, 0, 0));
  }
  return m.Build();
}

// One two-sided polygon: the same corners facing `normal` and facing away from it, since bunting
// is seen from both sides and is too thin for a body.
void TwoSided(engine::Geometry& g, std::initializer_list<Vector3> corners, const Vector3& normal, const Color& color) {
  for (float side : {1.0f, -1.0f}) {
    // Taken afresh for each side, because the second copy has its own vertices with the opposite
    // normal and its indices must start from those.
    const auto first = static_cast<std::uint32_t>(g.Vertices.size());
    for (const Vector3& c : corners) g.Vertices.push_back({.Position = c, .Normal = normal * side, .Tint = color});
    // Triangles fan out from the first corner, so the corners must go round a convex outline. Four
    // corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
      g.Indices.insert(g.Indices.end(), {first, first + i, first + i + 1});
  }
}

// Strings of pennants along the stall fronts, held up by a rod on each front post and sagging
// between them. `rows` holds each row's posts in order, on the ground.
std::shared_ptr<engine::Mesh> Bunting(const std::vector<std::vector<Vector3>>& rows) {
  const Color flags[] = {{0.85f, 0.15f, 0.12f, 1},
                         {0.95f, 0.8f, 0.15f, 1},
                         {0.15f, 0.45f, 0.75f, 1},
                         {0.2f, 0.6f, 0.3f, 1},
                         {0.95f, 0.93f, 0.88f, 1}};
  const Color cord(0.25f, 0.22f, 0.2f);
  constexpr float Top = 3.2f, Pitch = 0.5f, Drop = 0.3f, Half = 0.13f;
  const Vector3 up(0, 1, 0);
  engine::Geometry g;
  ModelBuilder m;
  // Runs on across spans and rows, so the colour sequence does not restart at each post.
  int flag = 0;
  for (const std::vector<Vector3>& posts : rows)
    for (size_t i = 0; i < posts.size(); ++i) {
      ArtShapes::Post(m, posts[i] + up * StallSize.y, Top - StallSize.y, 0.03f, cord, 6);
      // The last post still gets its rod but has no neighbour to reach, so a row of n posts has n
      // - 1 spans. An empty row adds nothing.
      if (i + 1 == posts.size()) break;
      const Vector3 a = posts[i] + up * Top, b = posts[i + 1] + up * Top;
      // The sag is a tenth of the span, capped at 0.4 from a span of 4 upward. Neighbouring posts
      // must not coincide, since the next line divides by the length.
      const float length = glm::length(b - a), sag = std::min(0.1f * length, 0.4f);
      const Vector3 along = (b - a) / length, normal = glm::cross(along, up);
      const auto cordAt = [&](float d) {
        // Runs from -1 at one post to 1 at the other, so the parabola below is zero at both ends
        // and deepest halfway.
        const float t = d / length * 2 - 1;
        return a + along * d - up * (sag * (1 - t * t));
      };
      // Whole pieces are stretched to fill the span. Across one stall the posts are 2.88 apart:
      // 2.88 / 0.5 gives 5 pieces of 0.576, wider than a pennant's 0.26.
      const int pieces = std::max(1, static_cast<int>(length / Pitch));
      const float step = length / static_cast<float>(pieces);
      for (int k = 0; k < pieces; ++k) {
        const float d0 = step * static_cast<float>(k), d1 = d0 + step;
        const Vector3 p0 = cordAt(d0), p1 = cordAt(d1), mid = cordAt((d0 + d1) / 2);
        TwoSided(g, {p0, p1, p1 - up * 0.025f, p0 - up * 0.025f}, normal, cord);
        TwoSided(g, {mid - along * Half, mid + along * Half, mid - up * Drop}, normal, flags[flag++ % 5]);
      }
    }
  m.Add(*g.ToMesh(), Vector3(0), Color::White());
  return m.Build();
}

}  // namespace

void CityMarket::Place(engine::GameObject& levelRoot, const LevelSettings& level) {
  MapLayout one;
  one.levels = {level};
  // Built from a layout holding just this level, so other levels' contents do not block a spot.
  const ArtClearance clear(one);
  engine::GameObject* square = ArtPlacement::Piece(levelRoot, "MarketSquare", Vector3(0));
  square->transform()->SetPosition({0, 0, 0});
  ArtPlacement::Draw(
      *square, ArtPlacement::Shared(*square, "City/MarketPaving", &Paving),
      ArtMaterials::Textured(levelRoot.GetEngine(), engine::SurfaceKind::Concrete, Color::White(), 0.7f));
  square->GetComponent<engine::MeshRenderer>()->CastShadows = false;
  const Vector2 centre = (SquareMin + SquareMax) * 0.5f;
  // Two candidate spots, 6 to either side of the centre. The first free one gets the fountain and
  // ends the loop; if neither is free, the square has none.
  for (const Vector3 at : {Vector3(centre.x, Pavement, centre.y - 6), Vector3(centre.x, Pavement, centre.y + 6)}) {
    if (!clear.Free(at, FountainRadius)) continue;
    engine::GameObject* f = ArtPlacement::Piece(*square, "Fountain", at);
    ArtPlacement::Draw(*f, ArtPlacement::Shared(*f, "City/Fountain", &Fountain), ArtMaterials::Painted());
    // The box is as high as the basin's rim; the column above it has no collider.
    ArtPlacement::Solid(*f, {2 * FountainRadius, 0.6f, 2 * FountainRadius}, {0, 0.3f, 0});
    break;
  }
  // Stalls along the square's edges, facing in, bunting along their fronts.
  int n = 0;
  std::vector<std::vector<Vector3>> fronts(2);
  // Starts at x = -33 and ends at -10.5, giving six places a side with gaps of 1.5 between stalls.
  for (float x = SquareMin.x + 3; x < SquareMax.x - 2; x += 4.5f) {
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 at(x, Pavement, side < 0 ? SquareMin.y + 2 : SquareMax.y - 2);
      // A blocked place records no posts and does not advance the design, so the pennants simply
      // span the gap and the colours keep their order.
      if (!clear.Free(at, 2)) continue;
      // The front faces into the square: for the low side at z = 34 this is 34.94, for the high
      // side at 56 it is 55.06.
      const float front = at.z - side * (StallSize.z / 2 - 0.06f);
      // Low x first, and the outer loop also goes up in x, which gives Bunting its posts in order
      // along the row.
      for (float post : {-1.0f, 1.0f})
        fronts[side < 0 ? 0 : 1].emplace_back(x + post * (StallSize.x / 2 - 0.06f), Pavement, front);
      const int design = n++ % Designs;
      // The mesh has its counter toward -z, so the low side needs the half turn.
      engine::GameObject* g = ArtPlacement::Piece(*square, "MarketStall", at, side < 0 ? 180.0f : 0.0f);
      ArtPlacement::Draw(*g,
                         ArtPlacement::Shared(*g, "City/Stall" + std::to_string(design),
                                              [design] { return Stall(static_cast<std::uint32_t>(design)); }),
                         ArtMaterials::Painted());
      // Covers the counter only; the posts and the awning have no collider.
      ArtPlacement::Solid(*g, {StallSize.x, 1, 1.3f}, {0, 0.5f, -0.3f});
    }
  }
  if (fronts[0].empty() && fronts[1].empty()) return;
  engine::GameObject* bunting = ArtPlacement::Piece(*square, "Bunting", Vector3(0));
  // Built directly rather than under a shared name, because its shape depends on which stalls
  // found room.
  ArtPlacement::Draw(*bunting, Bunting(fronts), ArtMaterials::Painted());
  bunting->GetComponent<engine::MeshRenderer>()->CastShadows = false;
}

}  // namespace content
