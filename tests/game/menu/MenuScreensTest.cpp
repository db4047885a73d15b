// Pictures of every menu screen at 16:9 and 19.5:9 in a hidden GL window (under Xvfb on CI).
// Each must show its panel over the 3D set; WARDEN_MENU_SHOTS names a folder to keep the PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "game/core/Events.h"
#include "game/menu/Menu.h"
#include "game/menu/MissionSelection.h"

namespace menutest {
namespace {

struct Screen {
  const char* name;
  std::function<void(MenuSceneFixture&)> reach;
  float settle;  // seconds to let the panel arrive
};

const Screen kScreens[] = {
    {"landing", [](MenuSceneFixture& f) { f.Start(); }, 1},
    {"menu", [](MenuSceneFixture& f) { f.StartAfterMission(false, false); }, 2.5f},
    {"maps", [](MenuSceneFixture& f) { f.StartAfterMission(true, true); }, 1},
    {"missions",
     [](MenuSceneFixture& f) {
       f.Store().SetInt("Theme0FLevel", 2);
       f.StartAfterMission(true, false);
     },
     3},
    {"new-gun",
     [](MenuSceneFixture& f) {
       f.Store().SetInt("totalCoins", 1800);
       f.Store().SetInt("WeaponStatus0", 1);
       f.StartAfterMission(true, false);
     },
     3},
    {"weapons",
     [](MenuSceneFixture& f) {
       f.Store().SetInt("totalCoins", 2600);
       f.StartAfterMission(false, false);
       f.Seconds(0.2f);
       f.Find<Warden::Menu>().OnGuns();
     },
     3},
    {"soldiers",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(0.2f);
       f.Find<Warden::Menu>().OnPlayers();
     },
     3},
    {"profile",
     [](MenuSceneFixture& f) {
       f.Start();
       f.Find<Warden::LandingScreen>().OnPlay();
     },
     5},
    {"settings",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(1.5f);
       f.Find<Warden::Menu>().OnSettings();
     },
     1},
    {"daily-reward",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(1.5f);
       Corvid::Events::RequestDailyReward.Call();
     },
     1},
    {"loading",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(true, false);
       f.Seconds(0.5f);
       f.Find<Warden::MissionSelection>().OnPlay();
     },
     0.3f},
};

class MenuScreensTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    WindowSettings w;
    w.Width = 1560;
    w.Height = 720;
    w.Hidden = true;
    w.Resizable = false;
    w.Vsync = false;
    _window = SdlWindow::Open(w, _error);
  }
  static void TearDownTestSuite() { _window.reset(); }

  static inline std::unique_ptr<SdlWindow> _window;
  static inline std::string _error;
};

// Colours in the picture, coarsely: a screen with a panel over the set shows many.
int DistinctColours(const PixelBuffer& picture) {
  std::vector<bool> seen(4096);
  int count = 0;
  for (int y = 0; y < picture.Height; y += 3)
    for (int x = 0; x < picture.Width; x += 3) {
      const Color c = picture.At(x, y);
      const int key = (int(c.r * 15) << 8) | (int(c.g * 15) << 4) | int(c.b * 15);
      if (!seen[static_cast<size_t>(key)]) ++count;
      seen[static_cast<size_t>(key)] = true;
    }
  return count;
}

TEST_P(MenuScreensTest, EveryScreenDrawsItsPanelAtBothAspects) {
  if (!_window) GTEST_SKIP() << "needs a display (run under xvfb-run): " << _error;
  const int width = GetParam();
  for (const Screen& screen : kScreens) {
    MenuSceneFixture f;
    screen.reach(f);
    f.Seconds(screen.settle);
    // Only the pictured frames are drawn: software GL is slow.
    auto& renderer = f.engine->GetService<Renderer>();
    renderer.AttachContext(width, 720);
    f.Frames(2);
    const PixelBuffer picture = renderer.ReadScreen();
    ASSERT_EQ(picture.Width, width);
    EXPECT_GT(DistinctColours(picture), 40) << screen.name;
    if (const char* folder = std::getenv("WARDEN_MENU_SHOTS"))
      picture.SavePng(std::string(folder) + "/" + screen.name + "-" + std::to_string(width) + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Aspects, MenuScreensTest, ::testing::Values(1280, 1560));

}  // namespace
}  // namespace menutest
