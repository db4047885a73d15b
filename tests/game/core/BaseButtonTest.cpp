/*
 * Presses and animates three kinds of button through the event system and the frame loop, checking
 * their scale, colour and sprite feedback and when a tap counts as a click. Each button is a
 * 100×100 object with a child target image, so a press at (50, 50) lands on its centre. Frames
 * last 1/60 s, which lets the tests place their checks before, during and after an animation.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/core/LogCapture.h"
#include "game/core/ButtonColor.h"
#include "game/core/ButtonImage.h"
#include "game/core/ButtonScale.h"

using coretest::CanvasFixture;
using namespace engine;
using Corvid::ButtonColor;
using Corvid::ButtonImage;
using Corvid::ButtonScale;

namespace {

struct ButtonFixture : CanvasFixture {
  EventSystem& events = engine.GetService<EventSystem>();
  int clicks = 0;

  /// A 100×100 button at the bottom-left with a child target image, built as a template would
  /// be: its fields are set before it awakes.
  template <class B>
  B* Make(std::function<void(B&)> setUp = nullptr) {
    engine.BeginConstruction();
    GameObject* g = Ui("button", {0, 0, 100, 100});
    g->AddComponent<Image>();
    Image* target = Ui("target", {0, 0, 100, 100}, g)->AddComponent<Image>();
    B* b = g->AddComponent<B>();
    b->target = target;
    if (setUp) setUp(*b);
    engine.EndConstruction();
    b->onClick.Subscribe(nullptr, [this] { ++clicks; });
    return b;
  }
  void Tap() {
    events.PointerDown(0, {50, 50});
    events.PointerUp(0, {50, 50});
  }
};

}  // namespace

TEST(BaseButton, OwnImageTakesTouchesTheTargetDoesNotAndClicksRunListeners) {
  ButtonFixture f;
  auto* b = f.Make<ButtonScale>();
  EXPECT_EQ(b->image.Get(), b->GetComponent<Image>());
  EXPECT_TRUE(b->IsInteractable());
  // The target covers the button's whole area, so it could take the press in the button's place if
  // it received touches.
  EXPECT_FALSE(b->target->ReceivesPointer());
  f.Tap();
  f.Tap();
  EXPECT_EQ(f.clicks, 2);
  b->SetIsInteractable(false);
  f.Tap();
  EXPECT_EQ(f.clicks, 2);
}

TEST(BaseButton, PressAnimations) {
  ButtonFixture f;
  auto* scale = f.Make<ButtonScale>();
  f.events.PointerDown(0, {50, 50});
  f.Frames(7);  // 0.1 s and a little more
  EXPECT_NEAR(scale->target->transform()->LocalScale().x, 0.8f, 1e-4);
  f.events.PointerUp(0, {50, 50});
  f.Frames(7);
  EXPECT_NEAR(scale->target->transform()->LocalScale().y, 1.0f, 1e-4);
  // Destroyed at once because the next button is built on the same spot and would share the touch
  // point.
  f.engine.DestroyImmediate(scale->gameObject());

  auto* color = f.Make<ButtonColor>([](ButtonColor& b) { b.GetComponent<Image>()->SetColor(Color(0.1f, 0.2f, 0.3f)); });
  EXPECT_EQ(color->normalColor, Color(0.1f, 0.2f, 0.3f)) << "taken when created";
  EXPECT_EQ(color->pressedColor, Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1));
  f.events.PointerDown(0, {50, 50});
  f.Frames(6);  // 0.1 s: half way
  EXPECT_NEAR(color->image->GetColor().r, (0.1f + 200 / 255.0f) / 2, 1e-3);
  // 6 + 7 = 13 frames are about 0.217 s, just past the 0.2 s colour change. The release below gets
  // the same 13.
  f.Frames(7);
  EXPECT_NEAR(color->image->GetColor().g, 200 / 255.0f, 1e-4);
  f.events.PointerUp(0, {50, 50});
  f.Frames(13);
  EXPECT_NEAR(color->image->GetColor().b, 0.3f, 1e-4);
  f.engine.DestroyImmediate(color->gameObject());

  Sprite up{"buttons", {0, 0, 32, 32}}, down{"buttons", {32, 0, 32, 32}};
  // Both sprites go in through setUp because the button puts normalImage on its target when it is
  // created; assigned after Make, they would miss that moment.
  auto* pic = f.Make<ButtonImage>([&](ButtonImage& b) {
    b.normalImage = up;
    b.pressedImage = down;
  });
  EXPECT_EQ(pic->target->GetSprite(), up) << "set when created";
  f.events.PointerDown(0, {50, 50});
  EXPECT_EQ(pic->target->GetSprite(), down) << "at once";
  f.events.PointerUp(0, {50, 50});
  EXPECT_EQ(pic->target->GetSprite(), up);
}

TEST(BaseButton, ShowAnimationIgnoresTouchesUntilItsLastStep) {
  ButtonFixture f;
  auto* b = f.Make<ButtonScale>();
  f.engine.GetTime().SetTimeScale(0);  // UI animations run while paused
  // A 0.5 s wait plus a 0.3 s scale ends at 0.8 s, which is 48 frames: the first check comes after
  // 45 and the second after 50.
  b->AnimateScaleShow(0.5f, 0.3f);
  EXPECT_EQ(b->target->transform()->LocalScale(), Vector3(0));
  EXPECT_FALSE(b->IsInteractable());
  f.Frames(45);  // 0.75 s: still scaling
  f.Tap();
  EXPECT_EQ(f.clicks, 0);
  EXPECT_NE(b->target->transform()->LocalScale().x, 1.0f);
  f.Frames(5);
  EXPECT_TRUE(b->IsInteractable());
  EXPECT_NEAR(b->target->transform()->LocalScale().x, 1.0f, 1e-4);
  f.Tap();
  EXPECT_EQ(f.clicks, 1);
}

TEST(BaseButton, FadeShowAndAMissingTarget) {
  ButtonFixture f;
  auto* b = f.Make<ButtonColor>();
  b->AnimateFadeShow(0, 0.2f);
  EXPECT_EQ(b->target->GetColor().a, 0.0f);
  // Half way through the 0.2 s fade, ease in-sine gives 1 − cos(45°), about 0.29, where a linear
  // fade would give 0.5.
  f.Frames(6);
  float midway = b->target->GetColor().a;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.5f) << "ease in-sine starts slowly";
  f.Frames(8);
  EXPECT_FLOAT_EQ(b->target->GetColor().a, 1.0f);
  EXPECT_TRUE(b->IsInteractable());

  b->target = nullptr;
  LogCapture log;
  b->AnimateScaleShow(0, 0.1f);
  f.Frames(3);
  EXPECT_EQ(log.Count("AnimateScaleShow on button \"button\": it has no target image"), 1);
  EXPECT_TRUE(b->IsInteractable()) << "touches come back even without a target";
}
