#include <string>
#include <vector>

#include "content/prefabs/hud/HudCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/CanvasElement.h"
#include "game/core/Events.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/support/LayoutCheck.h"

namespace hudtest {
namespace {

using layoutcheck::Shape;

// The HUD templates laid out on the screens of a 4:3 tablet, a 16:10 laptop, a 16:9 screen and a
// 19.5:9 phone, the phone also with a notch on either side and a home indicator.
struct Layout {
  struct Piece {
    std::string name;
    Rect rect;
    Transform* transform;
    std::string group;  // the touch group it belongs to, or "" for the HUD
    std::string when;   // "foot" or "car" for controls shown only then, "" for always
  };

  NoSubscribersLeft check;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::vector<Piece> pieces;
  Rect screen;  // the safe area: clear of the notch and of the banner's strip
  Rect banner;

  Layout(const Shape& shape, bool touch) {
    engine->GetService<UIScreen>().SetSize(shape.pixels);
    engine->GetService<UIScreen>().SetSafeInsets(shape.insets);
    GameObject* root = engine->Instantiate(
        *PrefabRegistry::Find(touch ? content::HudCanvas::TouchPath : content::HudCanvas::DesktopPath));
    Canvas* canvas = root->GetComponentInChildren<Canvas>(true);
    canvas->UpdateLayout();
    screen = canvas->SafeRect();
    banner = layoutcheck::BannerRect(*canvas, engine->GetService<UIScreen>());
    // What a player sees or touches: the element frames of the HUD and every control.
    for (auto* element : root->GetComponentsInChildren<Corvid::CanvasElement>(true)) {
      const std::string group = element->gameObject()->Name;
      const bool isGroup = group.find("MobileInput") != std::string::npos || group == "VehicleDetection";
      if (!isGroup && element->gameObject()->rectTransform()->SizeDelta() != Vector2(0, 0))
        Add(element->transform(), "");
      for (auto* g : element->GetComponentsInChildren<Graphic>(true))
        if (g->ReceivesPointer() && g->gameObject()->Name != "LookPad") Add(g->transform(), isGroup ? group : "");
    }
  }
  ~Layout() { engine.reset(); }

  void Add(Transform* t, const std::string& group) {
    for (const Piece& p : pieces)
      if (p.transform == t) return;
    const std::string& name = t->gameObject()->Name;
    pieces.push_back({name, static_cast<RectTransform*>(t)->CanvasRect(), t, group, When(group, name)});
  }
  // The driving controls and the get-out button replace the on-foot and weapon ones and the
  // get-in button; nothing else is ever hidden for another.
  static std::string When(const std::string& group, const std::string& name) {
    if (group == "VehicleMobileInput" || name == "GET OUT") return "car";
    if (group == "PlayerMobileInput" || group == "PlayerWeaponMobileInput" || name == "GET IN") return "foot";
    return "";
  }
  static bool ShownTogether(const Piece& a, const Piece& b) { return a.when.empty() || b.when.empty() || a.when == b.when; }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
};

class HudLayout : public ::testing::TestWithParam<std::tuple<Shape, bool>> {};

TEST_P(HudLayout, NothingOverlapsNothingLeavesTheScreenAndThumbsReachTheControls) {
  const auto [shape, touch] = GetParam();
  Layout layout(shape, touch);
  ASSERT_GT(layout.pieces.size(), touch ? 20u : 6u);
  for (size_t i = 0; i < layout.pieces.size(); ++i) {
    const auto& a = layout.pieces[i];
    EXPECT_GE(a.rect.x, layout.screen.x) << a.name;
    EXPECT_GE(a.rect.y, layout.screen.y) << a.name;
    EXPECT_LE(a.rect.x + a.rect.width, layout.screen.x + layout.screen.width) << a.name;
    EXPECT_LE(a.rect.y + a.rect.height, layout.screen.y + layout.screen.height) << a.name;
    EXPECT_FALSE(Layout::Overlap(a.rect, layout.banner)) << a.name << " lies under the banner";
    if (!a.group.empty() && a.group != "PermanentMobileInput") {
      // Within a thumb's sweep of a bottom corner (pause sits apart, out of the thumbs' way).
      const Vector2 c = a.rect.Center();
      const Vector2 corner(layout.screen.x, layout.screen.y);
      const float reach = std::min(glm::length(c - corner), glm::length(c - corner - Vector2(layout.screen.width, 0)));
      EXPECT_LE(reach, 560) << a.name;
    }
    for (size_t j = i + 1; j < layout.pieces.size(); ++j) {
      const auto& b = layout.pieces[j];
      if (a.transform->IsChildOf(*b.transform) || b.transform->IsChildOf(*a.transform)) continue;
      if (!Layout::ShownTogether(a, b)) continue;
      EXPECT_FALSE(Layout::Overlap(a.rect, b.rect)) << a.name << " and " << b.name;
    }
  }
}

// The vehicle buttons are touch controls, shown by the touch HUD's manager; on desktop the use
// key boards and leaves.
TEST_P(HudLayout, VehicleButtonsAreOnTheTouchHudOnly) {
  const auto [shape, touch] = GetParam();
  Layout layout(shape, touch);
  GameObject* getIn = nullptr;
  GameObject* getOut = nullptr;
  for (const auto& p : layout.pieces) {
    if (p.name == "GET IN") getIn = p.transform->gameObject();
    if (p.name == "GET OUT") getOut = p.transform->gameObject();
  }
  if (!touch) {
    EXPECT_EQ(getIn, nullptr);
    EXPECT_EQ(getOut, nullptr);
    return;
  }
  ASSERT_TRUE(getIn && getOut);
  Corvid::Events::SceneLoaded.Call();
  Corvid::Events::PlayerDetectVehicle.Call();
  EXPECT_TRUE(getIn->ActiveInHierarchy());
  Corvid::Events::PlayerGetInVehicle.Call();
  EXPECT_FALSE(getIn->ActiveInHierarchy());
  EXPECT_TRUE(getOut->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Combine(::testing::ValuesIn(layoutcheck::kShapes), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_touch" : "_desktop");
                         });

}  // namespace
}  // namespace hudtest
