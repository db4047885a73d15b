/*
 * Checks three stateless helpers: wrapping an angle in degrees, replacing the alpha of a colour or
 * a UI graphic, and reducing a transform's rotation to its yaw.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "game/core/CustomExtensions.h"

using Corvid::CustomExtensions;

TEST(CustomExtensions, WrapAngleKeepsTheSignOfTheRemainder) {
  // The remainder by 360 keeps the sign of the input, and only a result above 180 is lowered by a
  // full turn. So 270 becomes -90 and 719.5 becomes -0.5, while -270 stays -270: callers can't
  // count on a range of -180..180.
  const std::pair<float, float> cases[] = {{360, 0},   {181, -179}, {-181, -181}, {270, -90},      {540, 180},
                                           {180, 180}, {-90, -90},  {-270, -270}, {719.5f, -0.5f}, {0, 0}};
  for (auto [angle, wrapped] : cases) EXPECT_FLOAT_EQ(CustomExtensions::WrapAngle(angle), wrapped) << angle;
}

TEST(CustomExtensions, AlphaHelpersKeepTheColour) {
  EXPECT_EQ(CustomExtensions::SetAlpha(engine::Color(0.2f, 0.4f, 0.6f, 1), 0.25f),
            engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  engine::Engine e;
  auto* text = e.CreateGameObject("Label", true)->AddComponent<engine::Graphic>();
  text->SetColor(engine::Color(1, 0.5f, 0, 1));
  CustomExtensions::SetFade(*text, 0);
  EXPECT_EQ(text->GetColor(), engine::Color(1, 0.5f, 0, 0));
}

TEST(CustomExtensions, AnulateRotationExceptYKeepsOnlyTheYaw) {
  engine::Engine e;
  engine::Transform* bar = e.CreateGameObject("HealthBar")->transform();
  bar->SetEulerAngles(engine::Vector3(30, 45, 10));
  CustomExtensions::AnulateRotationExceptY(*bar);
  const engine::Vector3 euler = bar->EulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3);
  EXPECT_NEAR(euler.y, 45, 1e-3);
  EXPECT_NEAR(euler.z, 0, 1e-3);
}
