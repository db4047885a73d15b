// Pictures of every menu screen at every shape in a hidden GL window (under Xvfb on CI).
// Each must show its panel over the 3D set; WARDEN_MENU_SHOTS names a folder to keep the PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "MenuSceneFixture.h"
#include "MenuScreens.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIScreen.h"
#include "tests/support/LayoutCheck.h"

namespace menutest {
namespace {

class MenuScreensTest : public ::testing::TestWithParam<layoutcheck::Shape> {
 protected:
  static void SetUpTestSuite() {
    WindowSettings w;
    w.Width = 2340;
    w.Height = 1080;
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

TEST_P(MenuScreensTest, EveryScreenDrawsItsPanelAtEveryShape) {
  if (!_window) GTEST_SKIP() << "needs a display (run under xvfb-run): " << _error;
  const layoutcheck::Shape shape = GetParam();
  const int width = int(shape.pixels.x), height = int(shape.pixels.y);
  for (const Screen& screen : kScreens) {
    MenuSceneFixture f;
    f.prepare = [&shape](Engine& e) { e.GetService<UIScreen>().SetSafeInsets(shape.insets); };
    screen.reach(f);
    f.Seconds(screen.settle);
    // Only the pictured frames are drawn: software GL is slow.
    auto& renderer = f.engine->GetService<Renderer>();
    renderer.AttachContext(width, height);
    f.Frames(2);
    const PixelBuffer picture = renderer.ReadScreen();
    ASSERT_EQ(picture.Width, width);
    EXPECT_GT(DistinctColours(picture), 40) << screen.name;
    if (const char* folder = std::getenv("WARDEN_MENU_SHOTS"))
      picture.SavePng(std::string(folder) + "/" + screen.name + "-" + shape.name + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreensTest, ::testing::ValuesIn(layoutcheck::kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menutest
