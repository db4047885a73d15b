// Every menu screen laid out at the shapes players have: 4:3, 16:10, 16:9 and 19.5:9, the last
// also with a notch on either side and a home indicator. Nothing may leave the safe area, lie
// under the ad banner, overlap another piece or have its text run out of its box.
#include <gtest/gtest.h>

#include <string>

#include "MenuScreens.h"
#include "tests/support/LayoutCheck.h"

namespace menutest {
namespace {

using layoutcheck::Shape;

class MenuLayout : public ::testing::TestWithParam<Shape> {};

TEST_P(MenuLayout, EveryScreenFitsClearOfTheBannerAndTheNotch) {
  const Shape shape = GetParam();
  const layoutcheck::Layout layout;
  for (const Screen& screen : kScreens) {
    MenuSceneFixture f;
    f.prepare = [&shape](Engine& e) {
      e.GetService<UIScreen>().SetSize(shape.pixels);
      e.GetService<UIScreen>().SetSafeInsets(shape.insets);
    };
    screen.reach(f);
    // The loading screen is up only until the mission, which loads at once here, takes over.
    f.Seconds(screen.name == std::string("loading") ? 0 : screen.settle);
    GameObject* root = f.engine->Find("Menu Canvas");
    ASSERT_NE(root, nullptr);
    auto* canvas = root->GetComponent<Canvas>();
    canvas->UpdateLayout();
    std::vector<std::string> faults;
    const auto pieces = layout.Collect(*root, faults);
    EXPECT_GE(pieces.size(), 4u) << screen.name << " shows next to nothing";
    for (const std::string& fault : layoutcheck::Layout::Faults(pieces, canvas->SafeRect())) faults.push_back(fault);
    const Rect banner = layoutcheck::BannerRect(*canvas, f.engine->GetService<UIScreen>());
    for (const auto& p : pieces)
      if (layoutcheck::OverlapArea(p.rect, banner) > 0) faults.push_back(p.name + " lies under the banner");
    for (const std::string& fault : faults) ADD_FAILURE() << screen.name << ": " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayout, ::testing::ValuesIn(layoutcheck::kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menutest
