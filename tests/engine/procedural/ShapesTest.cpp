// The toolkit's solids: closed where they must be, facing out, the right size and hole count.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GeometryChecks.h"
#include "engine/procedural/BevelBox.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Rock.h"
#include "engine/procedural/Tube.h"

using namespace engine;
using engine::testing::ClosedSurfaceFault;
using engine::testing::CornersFacingAway;
using engine::testing::Genus;
using engine::testing::SignedVolume;

namespace {

// Corners run counter-clockwise from (x0, y0), with y up.
Outline Rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// One row of the table that the closed-surface test walks through. The tolerance is a fraction of
// the volume, not an absolute amount, and a skipped volume must still be positive.
struct Solid {
  const char* name;
  std::function<Geometry()> build;
  float volume;  // expected, 0 to skip
  float tolerance;
  int holes;
};

const float Pi = Mathf::PI;

std::vector<Solid> Solids() {
  return {
      {"sharp box",
       [] {
         return BevelBox::Build({{2, 1, 3}, 0, 1});
       },
       6, 1e-4f, 0},
      {"rounded box",
       [] {
         // Each of the 12 edges has a straight run of 1 - 2 × 0.1 = 0.8, and each corner loses a
         // 0.1 cube less an eighth of a sphere. That takes off about 0.0206 and 0.0038, leaving
         // 0.9756.
         return BevelBox::Build({{1, 1, 1}, 0.1f, 3});
       },
       // A unit cube less its edges and corners: 1 − (12 edges' square-minus-quarter-circle) − corners.
       1 - 12 * 0.8f * (0.01f - Pi * 0.01f / 4) - 8 * (0.001f - Pi * 0.001f / 6), 0.01f, 0},
      {"box rounded to a sphere",
       [] {
         // A radius of half the side leaves no flat part: a sphere of diameter 1 with volume π /
         // 6. Its facets cut inside the true sphere, hence the looser tolerance.
         return BevelBox::Build({{1, 1, 1}, 0.5f, 4});
       },
       Pi / 6, 0.05f, 0},
      {"wall with a door and two windows",
       [] {
         ExtrusionSettings s;
         s.Outer = Rectangle(0, 0, 6, 3);
         // The openings cover 1, 2 and 1 of the wall's 18 square units, so 14 × 0.25 = 3.5
         // remains. None touches the outline, so each counts as a through-hole.
         s.Holes = {Rectangle(0.5f, 1, 1.5f, 2), Rectangle(2.5f, 0.2f, 3.5f, 2.2f), Rectangle(4.5f, 1, 5.5f, 2)};
         s.Depth = 0.25f;
         return Extrusion::Build(s);
       },
       (18 - 1 - 2 - 1) * 0.25f, 1e-3f, 3},
      {"house front: a door notch and five windows whose edges line up with it and each other",
       [] {
         ExtrusionSettings s;
         // The door is a notch in the outline itself, open at the bottom, so it takes away area
         // but adds no hole; only the five windows count.
         s.Outer = {{-4, 0}, {-0.6f, 0}, {-0.6f, 2.2f}, {0.6f, 2.2f}, {0.6f, 0}, {4, 0}, {4, 5}, {-4, 5}};
         for (float x : {-2.5f, 2.5f}) s.Holes.push_back(Rectangle(x - 0.6f, 1, x + 0.6f, 2.3f));
         // The side windows repeat the x range of those below, and the middle one that of the
         // door, so many corners share a vertical line, a hard case for triangulation. The face
         // area is 40 - 2.64 - 3.12 - 4.32 = 29.92.
         for (float x : {-2.5f, 0.0f, 2.5f}) s.Holes.push_back(Rectangle(x - 0.6f, 3.2f, x + 0.6f, 4.4f));
         s.Depth = 0.5f;
         return Extrusion::Build(s);
       },
       (40 - 1.2f * 2.2f - 2 * 1.2f * 1.3f - 3 * 1.2f * 1.2f) * 0.5f, 1e-3f, 5},
      {"clockwise outline with a concave notch and a hole beside it",
       [] {
         ExtrusionSettings s;
         // This outline runs clockwise while its triangular hole runs counter-clockwise, so the
         // result may not depend on the order in which the corners are given.
         s.Outer = {{0, 0}, {0, 4}, {2, 4}, {2, 2}, {3, 2}, {3, 4}, {5, 4}, {5, 0}};
         s.Holes = {{{3.5f, 0.5f}, {4.5f, 0.5f}, {4, 1.5f}}};
         s.Depth = 1;
         return Extrusion::Build(s);
       },
       20 - 2 - 0.5f, 1e-3f, 1},
      {"lathe barrel closed at both ends",
       [] {
         // The profile starts and ends at radius 0, where a ring shrinks to a point, so the ends
         // close without separate caps.
         return Lathe::Build({{{0, 0}, {0.4f, 0}, {0.5f, 0.5f}, {0.4f, 1}, {0, 1}}, 48});
       },
       0, 0, 0},
      {"lathe cylinder",
       [] {
         // π × 1² × 2. With 96 flat sides the solid falls only about 0.07% short of the round one.
         return Lathe::Build({{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 96});
       },
       2 * Pi, 0.01f, 0},
      {"tube round a bend, capped",
       [] {
         return Tube::Build({{{0, 0, 0}, {0, 1, 0}, {1, 2, 0}, {2, 2, 1}}, 0.1f, 12, true});
       },
       0, 0, 0},
      {"ring-shaped lathe (a tyre)",
       [] {
         std::vector<Vector2> profile;
         // Running to 16 inclusive brings the last point back to the first, which closes the
         // profile. It never touches the axis, so the solid keeps one hole.
         for (int i = 0; i <= 16; ++i) {
           const float a = 2 * Pi * i / 16;
           profile.push_back({1 + 0.3f * std::cos(a), 0.3f * std::sin(a)});
         }
         // The ideal volume is 2π²Rr² with R = 1 and r = 0.3. The 16-sided section and 32 flat
         // steps lose about 3% of it, within the 5% allowed.
         return Lathe::Build({profile, 32});
       },
       2 * Pi * Pi * 1 * 0.09f, 0.05f, 1},
      {"icosphere", [] { return Icosphere::Build(1, 3); }, 4 * Pi / 3, 0.02f, 0},
      {"rock", [] { return Rock::Build({}); }, 0, 0, 0},
  };
}

TEST(Shapes, SolidsAreClosedFaceOutAndEncloseTheirVolume) {
  for (const Solid& s : Solids()) {
    SCOPED_TRACE(s.name);
    const Geometry g = s.build();
    ASSERT_FALSE(g.Empty());
    // Volume and hole count mean something only for a closed surface, so when several checks fail,
    // start with this one.
    EXPECT_EQ(ClosedSurfaceFault(g), "");
    EXPECT_EQ(CornersFacingAway(g), 0);
    const float volume = SignedVolume(g);
    EXPECT_GT(volume, 0) << "faces point in";
    if (s.volume > 0) {
      EXPECT_NEAR(volume, s.volume, s.volume * s.tolerance);
    }
    // For a plain box of 12 triangles the count is 8 - 18 + 12 = 2, which gives no holes.
    EXPECT_EQ(Genus(g), s.holes);
    for (const Vertex& v : g.Vertices) {
      // Asserts stop at the first bad vertex instead of reporting thousands. The finite test
      // catches a division by zero in the coordinates.
      ASSERT_TRUE(std::isfinite(v.Uv.x) && std::isfinite(v.Uv.y));
      ASSERT_NEAR(glm::length(v.Normal), 1, 1e-3f);
    }
  }
}

TEST(Shapes, RocksAreTheSameForASeedAndDifferAcrossSeedsAndRestOnAFlatBase) {
  RockSettings s;
  s.Seed = 7;
  const Geometry a = Rock::Build(s), b = Rock::Build(s);
  ASSERT_EQ(a.Vertices.size(), b.Vertices.size());
  // Exact comparison: one seed must give the same rock to the last bit.
  for (std::size_t i = 0; i < a.Vertices.size(); ++i) ASSERT_EQ(a.Vertices[i].Position, b.Vertices[i].Position);
  s.Seed = 8;
  const Geometry c = Rock::Build(s);
  EXPECT_NE(a.BoundsMax(), c.BoundsMax());
  // The base: every vertex at the lowest height is on one downward face.
  const float low = a.BoundsMin().y;
  int base = 0;
  // The normal test leaves out copies of base corners that belong to the sloping sides. Three is
  // the least that can span a face.
  for (const Vertex& v : a.Vertices)
    if (v.Position.y < low + 1e-5f && v.Normal.y < -0.999f) ++base;
  EXPECT_GE(base, 3);
}

TEST(Shapes, ExtrusionSidesFaceAwayFromTheSolidInsideHoles) {
  ExtrusionSettings s;
  s.Outer = Rectangle(-2, -2, 2, 2);
  s.Holes = {Rectangle(-1, -1, 1, 1)};
  const Geometry g = Extrusion::Build(s);
  // A side vertex at the hole's right edge (x = 1, between the caps) faces -x, into the hole.
  bool found = false;
  // With y and z of the normal near 0, only normals along x remain, which drops the cap vertices
  // at the same place. The flag then proves that the loop met at least one such vertex.
  for (const Vertex& v : g.Vertices)
    if (std::abs(v.Position.x - 1) < 1e-5f && std::abs(v.Normal.y) < 1e-5f && std::abs(v.Normal.z) < 1e-5f) {
      found = true;
      EXPECT_NEAR(v.Normal.x, -1, 1e-5f);
    }
  EXPECT_TRUE(found);
}

TEST(Shapes, BadOutlinesGiveAnEmptyGeometryAndSayWhy) {
  struct Case {
    const char* name;
    Outline outer;
    std::vector<Outline> holes;
    const char* says;
  };
  // Each row breaks one rule. The second has enough corners, but they lie on one line and enclose
  // nothing. Holes are numbered from 0 in the messages.
  const Case cases[] = {
      {"two corners", {{0, 0}, {1, 0}}, {}, "three corners"},
      {"no area", {{0, 0}, {1, 0}, {2, 0}}, {}, "area"},
      {"hole outside", Rectangle(0, 0, 1, 1), {Rectangle(2, 2, 3, 3)}, "hole 0 is not inside"},
      {"hole of two corners", Rectangle(0, 0, 4, 4), {{{1, 1}, {2, 2}}}, "hole 0 needs three corners"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_TRUE(Extrusion::Build({c.outer, c.holes, 0.2f}, &error).Empty());
    // Only a fragment is matched, so the rest of the message may be reworded freely.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(Shapes, LatheAndTubeCoordinatesSpanTheirRanges) {
  const Geometry lathe = Lathe::Build({{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 8});
  const Geometry tube = Tube::Build({{{0, 0, 0}, {0, 3, 0}}, 0.2f, 8, false});
  // Across, both run from 0 to 1, which needs a second set of vertices at the seam. Along, the
  // lathe is scaled to 0 to 1 whatever its height, while the tube counts world units, 3 for a path
  // 3 long.
  for (const auto& [g, vMax] : {std::pair{&lathe, 1.0f}, std::pair{&tube, 3.0f}}) {
    Vector2 lo(1e9f), hi(-1e9f);
    for (const Vertex& v : g->Vertices) {
      lo = glm::min(lo, v.Uv);
      hi = glm::max(hi, v.Uv);
    }
    EXPECT_NEAR(lo.x, 0, 1e-5f);
    EXPECT_NEAR(hi.x, 1, 1e-5f);
    EXPECT_NEAR(lo.y, 0, 1e-5f);
    EXPECT_NEAR(hi.y, vMax, 1e-4f);
  }
}

}  // namespace
