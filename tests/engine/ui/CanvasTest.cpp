#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/LogCapture.h"

using namespace engine;
using uitest::UiFixture;

TEST(Canvas, ScaleMatchesWidthHeightOrABlend) {
  UiFixture f;
  f.engine.GetService<UIScreen>().SetSize({1600, 300});  // twice as wide, half as tall
  struct Case {
    float match, scale;
  };
  for (Case c : {Case{0, 2}, Case{1, 0.5f}, Case{0.5f, 1}}) {
    f.canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), c.scale) << c.match;
    EXPECT_FLOAT_EQ(f.canvas->Size().x, 1600 / c.scale) << c.match;
  }
  f.canvas->Expand = true;  // the reference 800x600 stays whole: only the height limits
  EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(f.canvas->Size().x, 3200);
  f.canvas->ScaleWithScreenSize = false;
  EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), 1);
  LogCapture log;
  f.canvas->SetReferenceResolution({0, 600});
  f.engine.GetService<UIScreen>().SetSize({-1, 5});
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(f.canvas->ReferenceResolution(), Vector2(800, 600));
}

TEST(Canvas, PutsItsTreeOnTheUiLayer) {
  Engine e;
  GameObject* root = e.CreateGameObject("hud", true);
  GameObject* child = e.CreateGameObject("panel", true);
  child->transform()->SetParent(root->transform());
  root->AddComponent<Canvas>();
  EXPECT_EQ(child->Layer, UILayer);
}

TEST(Canvas, WorldSpacePointsFollowTheCanvasTransform) {
  UiFixture f;
  GameObject* g = f.engine.CreateGameObject("bar", true);
  auto* c = g->AddComponent<Canvas>();
  c->RenderMode = CanvasRenderMode::WorldSpace;
  g->rectTransform()->SetSizeDelta({100, 20});
  c->UpdateLayout();
  g->transform()->SetPosition({10, 2, 5});
  g->transform()->SetLocalScale(Vector3(0.01f));
  Rect r = g->rectTransform()->CanvasRect();
  Vector3 left = c->CanvasToWorld({r.x, r.Center().y});
  EXPECT_NEAR(left.x, 9.5f, 1e-5);
  EXPECT_NEAR(left.y, 2.0f, 1e-5);
  EXPECT_NEAR(left.z, 5.0f, 1e-5);
  EXPECT_EQ(f.events.Raycast({400, 300}), nullptr) << "world-space canvases take no pointer events";
}

TEST(Canvas, ScreenPointsInAnElementsOwnUnits) {
  UiFixture f;
  f.engine.GetService<UIScreen>().SetSize({1600, 1200});  // two pixels per canvas unit
  GameObject* stick = f.Element("stick", {100, 100, 200, 200});
  stick->rectTransform()->SetPivot({0.5f, 0.5f});
  stick->rectTransform()->SetAnchoredPosition({200, 200});
  stick->transform()->SetLocalScale(Vector3(0.5f));  // drawn at half size: local units stay
  Vector2 local;
  ASSERT_TRUE(Canvas::ScreenToLocal(*stick->rectTransform(), {450, 350}, local));
  EXPECT_FLOAT_EQ(local.x, 50);  // 25 canvas units right of the pivot at half scale
  EXPECT_FLOAT_EQ(local.y, -50);
  f.canvas->RenderMode = CanvasRenderMode::WorldSpace;
  EXPECT_FALSE(Canvas::ScreenToLocal(*stick->rectTransform(), {450, 350}, local));
}

// A root kept to the safe area is the screen less its insets and the reserved strip, in canvas
// units, and follows the screen; insets that meet squeeze it to nothing instead of turning it
// inside out. Its children are placed in it.
TEST(Canvas, SafeRootKeepsClearOfInsetsAndTheReservedStrip) {
  UiFixture f;
  auto& screen = f.engine.GetService<UIScreen>();
  GameObject* corner = f.engine.CreateGameObject("corner", true);
  corner->transform()->SetParent(f.canvas->transform(), false);
  corner->rectTransform()->SetAnchor({0, 0});
  corner->rectTransform()->SetPivot({0, 0});
  corner->rectTransform()->SetSizeDelta({10, 10});
  f.canvas->KeepToSafeArea = true;
  f.canvas->ReservedTop = 50;
  struct Case {
    Vector2 screen;
    ScreenInsets insets;
    Rect expected;  // canvas units; the canvas matches 800x600 by width
  };
  const Case cases[] = {
      {{800, 600}, {}, {0, 0, 800, 550}},
      {{800, 600}, {90, 0, 30, 20}, {90, 20, 680, 530}},
      {{1600, 1200}, {90, 10, 0, 0}, {45, 0, 755, 570}},
      {{800, 600}, {500, 0, 500, 0}, {400, 0, 0, 550}},
  };
  for (const Case& c : cases) {
    screen.SetSize(c.screen);
    screen.SetSafeInsets(c.insets);
    f.canvas->UpdateLayout();
    const Rect r = f.canvas->gameObject()->rectTransform()->CanvasRect();
    EXPECT_FLOAT_EQ(corner->rectTransform()->CanvasRect().x, c.expected.x);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.screen.x << " " << c.insets.Left;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.screen.x << " " << c.insets.Left;
    EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.screen.x << " " << c.insets.Left;
    EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.screen.x << " " << c.insets.Left;
  }
  LogCapture log;
  screen.SetSafeInsets({-1, 0, 0, 0});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FLOAT_EQ(screen.SafeInsets().Left, 500) << "a refused inset keeps the previous ones";
}
