// The vehicle designs: each fills the size it is given (the box a level's collider is) and no
// more, cuts every outline it draws, and lights its lamps where a driver expects them.
#include <gtest/gtest.h>

#include "content/prefabs/vehicles/VehicleBodyBuilder.h"
#include "engine/core/LogCapture.h"

namespace {

using content::VehicleBodyBuilder;
using content::VehicleShape;
using Detail = VehicleBodyBuilder::Detail;
using Design = VehicleBodyBuilder& (VehicleBodyBuilder::*)(const VehicleShape&);
using engine::Vector3;

struct Case {
  const char* name;
  Design design;
  Detail detail;
  VehicleShape shape;
};

const engine::Color Paint(0.6f, 0.1f, 0.1f);

// The drivable car and jeep as their prefabs build them, and parked props of block sizes the levels use.
const Case Cases[] = {
    {"car", &VehicleBodyBuilder::Sedan, Detail::Drivable, {{2.06f, 1.45f, 4.4f}, Paint, 0.36f, 1.35f, 0.84f}},
    {"jeep", &VehicleBodyBuilder::Jeep, Detail::Drivable, {{2.2f, 2.05f, 4.5f}, Paint, 0.45f, 1.45f, 1.02f}},
    {"parked car", &VehicleBodyBuilder::Sedan, Detail::Parked, {{1.6f, 1.3f, 4.9f}, Paint, 0.33f, 1.5f, 0.6f}},
    {"short van", &VehicleBodyBuilder::BoxVan, Detail::Parked, {{1.9f, 2.4f, 3.3f}, Paint, 0.34f, 0.9f, 0.7f}},
    {"tall van", &VehicleBodyBuilder::BoxVan, Detail::Parked, {{2.9f, 3.0f, 4.9f}, Paint, 0.42f, 1.47f, 1.2f}},
    {"forklift", &VehicleBodyBuilder::Forklift, Detail::Parked, {{1.3f, 2.3f, 3.4f}, Paint, 0.32f, 0, 0}},
};

TEST(VehicleBodyBuilder, EachDesignFillsItsSizeWithoutSpillingAndCutsEveryOutline) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    VehicleBodyBuilder b(c.detail);
    (b.*c.design)(c.shape);
    const engine::Geometry all = b.Parts().Merged();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "an outline that could not be cut leaves a hole";
    const Vector3 lo = all.BoundsMin(), hi = all.BoundsMax(), half = c.shape.Size / 2.0f;
    const Vector3 slack(0.02f);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(hi, Vector3(half.x, c.shape.Size.y, half.z) + slack)))
        << hi.x << " " << hi.y << " " << hi.z;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, Vector3(-half.x, 0, -half.z) - slack)))
        << lo.x << " " << lo.y << " " << lo.z;
    // Filling it: the prop is what a bullet or a walker meets there, so it must not stop short.
    const Vector3 size = hi - lo;
    EXPECT_GT(size.x, c.shape.Size.x * 0.85f);
    EXPECT_GT(size.z, c.shape.Size.z * 0.9f);
    EXPECT_GT(hi.y, c.shape.Size.y * 0.93f);
    if (c.detail == Detail::Parked) {
      EXPECT_LT(lo.y, 0.01f) << "stands on its wheels";
    }
  }
}

TEST(VehicleBodyBuilder, HeadLampsGlowAtTheFrontAndTailLampsRedAtTheBack) {
  for (const Case& c : Cases) {
    if (c.design == &VehicleBodyBuilder::Forklift) continue;
    SCOPED_TRACE(c.name);
    VehicleBodyBuilder b(c.detail);
    (b.*c.design)(c.shape);
    const engine::Geometry& head = b.Parts().PartsWith(VehicleBodyBuilder::HeadLamps());
    const engine::Geometry& tail = b.Parts().PartsWith(VehicleBodyBuilder::TailLamps());
    ASSERT_FALSE(head.Empty());
    ASSERT_FALSE(tail.Empty());
    EXPECT_GT(head.BoundsMin().z, c.shape.Size.z * 0.4f);
    EXPECT_LT(tail.BoundsMax().z, -c.shape.Size.z * 0.4f);
    // Both lamps of a pair: one each side.
    EXPECT_LT(head.BoundsMin().x, -0.3f);
    EXPECT_GT(head.BoundsMax().x, 0.3f);
  }
  EXPECT_GT(VehicleBodyBuilder::HeadLamps()->Emission.r, 0.5f);
  EXPECT_GT(VehicleBodyBuilder::TailLamps()->Emission.r, 5 * VehicleBodyBuilder::TailLamps()->Emission.g);
}

TEST(VehicleBodyBuilder, AWheelIsRoundAboutItsAxleAlongX) {
  for (Detail detail : {Detail::Drivable, Detail::Parked}) {
    const engine::Geometry wheel = VehicleBodyBuilder::WheelGeometry(0.4f, 0.3f, detail);
    EXPECT_NEAR(wheel.BoundsMax().x - wheel.BoundsMin().x, 0.3f, 0.01f);
    for (int axis : {1, 2}) {
      EXPECT_NEAR(wheel.BoundsMin()[axis], -0.4f, 0.03f);
      EXPECT_NEAR(wheel.BoundsMax()[axis], 0.4f, 0.01f);
    }
  }
}

}  // namespace
