/*
 * Checks the rectangles and arcs an image derives from its layout rectangle, fill settings and
 * sprite. Each test changes the image's settings and reads the result back at once, with no frame
 * or draw in between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/LogCapture.h"

using namespace engine;
using uitest::UiFixture;

TEST(Image, FilledPartFollowsMethodOriginAndAmount) {
  UiFixture f;
  Image* img = f.Element("bar", {100, 100, 200, 50})->GetComponent<Image>();
  img->Type = ImageType::Filled;
  img->SetFillAmount(0.25f);
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Rect filled;
  };
  // A quarter of the 200 by 50 bar is 50 wide or 12.5 high. Right starts at 300 - 50 = 250 and Top
  // at 150 - 12.5 = 137.5, as y grows upwards. Radial keeps the full rectangle because its arc
  // does the cutting.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {100, 100, 50, 50}},
      {FillMethod::Horizontal, FillOrigin::Right, {250, 100, 50, 50}},
      {FillMethod::Vertical, FillOrigin::Bottom, {100, 100, 200, 12.5f}},
      {FillMethod::Vertical, FillOrigin::Top, {100, 137.5f, 200, 12.5f}},
      {FillMethod::Radial360, FillOrigin::Top, {100, 100, 200, 50}},
  };
  for (const auto& c : cases) {
    img->Method = c.method;
    img->Origin = c.origin;
    Rect r = img->FilledRect();
    EXPECT_FLOAT_EQ(r.x, c.filled.x);
    EXPECT_FLOAT_EQ(r.y, c.filled.y);
    EXPECT_FLOAT_EQ(r.width, c.filled.width);
    EXPECT_FLOAT_EQ(r.height, c.filled.height);
  }
  // Relies on the last case leaving the image radial from the top; a quarter of 360 gives the
  // sweep of 90.
  RadialFillArc arc = img->RadialArc();
  EXPECT_FLOAT_EQ(arc.StartDegrees, 90);
  EXPECT_FLOAT_EQ(arc.SweepDegrees, -90) << "clockwise by default";
  EXPECT_FLOAT_EQ(arc.Center.x, 200);
}

TEST(Image, FillAmountIsClampedAndNaNRefused) {
  UiFixture f;
  Image* img = f.Element("bar", {0, 0, 10, 10})->GetComponent<Image>();
  img->SetFillAmount(-0.3f);  // a dead soldier's negative HP shows an empty bar
  EXPECT_EQ(img->FillAmount(), 0.0f);
  img->SetFillAmount(7);
  EXPECT_EQ(img->FillAmount(), 1.0f);
  LogCapture log;
  // Comparisons with NaN are false, so a plain clamp need not catch it; the earlier amount of 1
  // stays.
  img->SetFillAmount(std::nanf(""));
  EXPECT_EQ(img->FillAmount(), 1.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Image, PreserveAspectCentresTheSpriteInItsRectangle) {
  UiFixture f;
  Image* img = f.Element("icon", {0, 0, 200, 100})->GetComponent<Image>();
  img->gameObject()->rectTransform()->SetPivot({0.5f, 0.5f});
  img->gameObject()->rectTransform()->SetAnchoredPosition({100, 50});
  img->SetSprite(Sprite{"weapons", {0, 0, 64, 64}});
  EXPECT_FLOAT_EQ(img->DrawRect().width, 200);
  img->PreserveAspect = true;
  // The square sprite is limited by the height of 100, leaving (200 - 100) / 2 = 50 on each side.
  Rect r = img->DrawRect();
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.x, 50);
  img->SetNativeSize();
  EXPECT_EQ(img->gameObject()->rectTransform()->SizeDelta(), Vector2(64, 64));
}
