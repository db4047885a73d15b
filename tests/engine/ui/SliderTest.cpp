/*
 * Drives a slider through pointer events and setters, and checks its value, its notifications and
 * the rectangles that follow it. SliderFixture lays a 200 wide track from x 100 to x 300, sets the
 * range 0 to 10 and collects the notified values in changes, so a test can compare the whole
 * history at once.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct SliderFixture : UiFixture {
  GameObject* track = Element("track", {100, 100, 200, 20});
  Slider* slider = track->AddComponent<Slider>();
  std::vector<float> changes;
  SliderFixture() {
    slider->SetRange(0, 10);
    slider->onValueChanged.Subscribe(nullptr, [this](float v) { changes.push_back(v); });
  }
};

}  // namespace

TEST(Slider, PressAndDragSetTheValueAlongTheTrack) {
  SliderFixture f;
  f.events.PointerDown(0, {150, 110});  // a quarter along
  EXPECT_FLOAT_EQ(f.slider->Value(), 2.5f);
  f.events.PointerMove(0, {152, 110});  // follows the pointer from the first pixel
  // 152 is 52 of 200 units along the track, so 0.26 of the range 0 to 10.
  EXPECT_FLOAT_EQ(f.slider->Value(), 2.6f);
  f.events.PointerMove(0, {500, 300});  // beyond the end: clamped
  EXPECT_FLOAT_EQ(f.slider->Value(), 10.0f);
  f.events.PointerUp(0, {500, 300});
  EXPECT_EQ(f.changes, (std::vector<float>{2.5f, 2.6f, 10.0f}));
}

TEST(Slider, DirectionWholeNumbersAndInteractable) {
  SliderFixture f;
  f.slider->Direction = SliderDirection::RightToLeft;
  f.slider->SetWholeNumbers(true);
  f.Tap(0, {150, 110});  // a quarter from the left is three quarters from the right
  EXPECT_FLOAT_EQ(f.slider->Value(), 8.0f) << "7.5 rounds to a whole number";
  f.slider->SetInteractable(false);
  f.Tap(0, {290, 110});
  EXPECT_FLOAT_EQ(f.slider->Value(), 8.0f);
}

TEST(Slider, ValueIsClampedAndNotifiesOnlyOnChange) {
  SliderFixture f;
  f.slider->SetValue(4);
  f.slider->SetValue(4);
  f.slider->SetValue(-3);
  f.slider->SetValueWithoutNotify(7);
  f.slider->SetRange(0, 5);  // the value follows the narrower range
  // 4 is notified once, -3 arrives as 0, the silent 7 leaves no entry, and narrowing the range to
  // 5 pulls that 7 down with a notification.
  EXPECT_EQ(f.changes, (std::vector<float>{4, 0, 5}));
  LogCapture log;
  // An upside-down range and a NaN are each refused with one logged error; value and maximum stay
  // at 5.
  f.slider->SetRange(6, 2);
  f.slider->SetValue(std::nanf(""));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_FLOAT_EQ(f.slider->Value(), 5.0f);
  EXPECT_FLOAT_EQ(f.slider->MaxValue(), 5.0f);
}

TEST(Slider, FillAndHandleFollowTheValue) {
  SliderFixture f;
  GameObject* fill = f.Element("fill", {0, 0, 0, 0}, f.track);
  GameObject* handle = f.Element("handle", {0, 0, 10, 10}, f.track);
  f.slider->FillRect = fill->rectTransform();
  f.slider->HandleRect = handle->rectTransform();
  f.slider->SetValue(3);
  EXPECT_FLOAT_EQ(fill->rectTransform()->AnchorMax().x, 0.3f);
  EXPECT_FLOAT_EQ(fill->rectTransform()->AnchorMin().x, 0.0f);
  EXPECT_FLOAT_EQ(handle->rectTransform()->AnchorMin().x, 0.3f);
  // The fill has no size of its own, so its width comes from the anchors: 0.3 of the 200 wide
  // track is 60.
  EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->DrawRect().width, 60.0f);
}
