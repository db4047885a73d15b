// Every menu screen laid out at the shapes players have: 4:3, 16:10, 16:9 and 19.5:9, the last
// also with a notch on either side and a home indicator. Nothing may leave the safe area, lie
// under the ad banner, overlap another piece or have its text run out of its box; and what a
// panel opens over itself covers what it should.
#include <gtest/gtest.h>

#include <string>

#include "MenuScreens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/core/BaseButton.h"
#include "game/menu/Settings.h"
#include "game/menu/SettingsControls.h"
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

// The open key page covers the whole settings card: no row or button the card holds, the touch
// rows and CLOSE included, shows through it or takes a click meant for the page.
TEST(SettingsKeyPage, CoversEveryRowAndButtonOfTheCard) {
  MenuSceneFixture f;
  f.StartAfterMission(false, false);
  f.Seconds(1.5f);
  f.Find<Warden::Menu>().OnSettings();
  f.Seconds(1);
  Warden::SettingsControls& sheet = *f.Find<Warden::Settings>().controls;
  GameObject* page = sheet.bindingsPage.Get();
  ASSERT_NE(page, nullptr);
  Transform* keys = sheet.transform()->Find("Keys and buttons");
  ASSERT_NE(keys, nullptr);
  keys->GetComponentInChildren<Corvid::BaseButton>()->OnPointerClick({});
  f.Frames(1);
  ASSERT_TRUE(page->ActiveInHierarchy());
  auto* canvas = f.engine->Find("Menu Canvas")->GetComponent<Canvas>();
  const Rect covered = page->rectTransform()->CanvasRect();
  int checked = 0;
  for (auto* g : sheet.GetComponentsInChildren<Graphic>(false)) {
    if (g->transform()->IsChildOf(*page->transform()) || !g->ReceivesPointer()) continue;
    const Vector2 centre = static_cast<RectTransform*>(g->transform())->CanvasRect().Center();
    if (!covered.Contains(centre)) continue;
    ++checked;
    GameObject* hit = f.engine->GetService<EventSystem>().Raycast(canvas->CanvasToScreen(centre));
    EXPECT_TRUE(hit && hit->transform()->IsChildOf(*page->transform()))
        << g->transform()->Parent()->gameObject()->Name << "/" << g->gameObject()->Name << " is over the key page";
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace menutest
