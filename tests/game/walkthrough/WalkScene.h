#pragma once
// City level 1 in a real window, played one 60 Hz frame at a time through the desktop keys and
// mouse of the input feed. The level's soldiers are stood down so the walk is not a fight, and
// the soldier is placed before the long wall at the end of the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Registration.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/AutoLoader.h"
#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/mission/GameManager.h"
#include "game/mission/SaveLoad.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/TPSCamera.h"
#include "tests/support/InputReset.h"

namespace Warden::walk {

using engine::Color;
using engine::KeyCode;
using engine::PixelBuffer;
using engine::Vector2;
using engine::Vector3;

/// Perceived brightness, 0..1.
inline float Luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
/// Whether two colours agree within `tolerance` on every channel.
inline bool Near(const Color& a, const Color& b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline std::string Describe(const Color& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class WalkScene : public ::testing::Test {
 protected:
  static constexpr int Width = 640;
  static constexpr int Height = 360;
  /// Eight metres before the wall that closes the street (its face is at z 84.5).
  static inline const Vector3 BeforeTheWall{0, 0.1f, 76};

  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY") || _window) return;
    engine::WindowSettings w;
    w.Width = Width;
    w.Height = Height;
    w.Resizable = false;
    w.Vsync = false;
    _window = engine::SdlWindow::Open(w, _error);
  }
  static void TearDownTestSuite() { _window.reset(); }

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    ASSERT_NE(_window, nullptr) << _error;
    std::filesystem::create_directories(WALKTHROUGH_SHOTS);
  }
  void TearDown() override {
    if (engine) engine->GetService<engine::Renderer>().DetachContext();
    engine.reset();  // every subscriber leaves with its objects
    if (previous) engine::PreferenceStore::SetCurrent(std::move(previous));
  }

  /// Loads city level 1 with `weaponTag` as the weapon chosen in the menu, and stands the
  /// soldier at `at` looking along `yaw` degrees.
  void Play(const std::string& weaponTag = "TT33", Vector3 at = BeforeTheWall, float yaw = 0) {
    previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    engine::PreferenceStore::Current().SetInt("CurTheme", 0);
    engine::PreferenceStore::Current().SetInt("CurLevel", 0);
    SaveLoad::SetWeaponTag(weaponTag);
    engine = std::make_unique<engine::Engine>();
    test::ResetInput();
    GameManager::SetIsGamePaused(false);
    engine->GetService<engine::Renderer>().AttachContext(Width, Height);
    content::SceneCatalog::RegisterAll(engine->Scenes());
    Corvid::AutoLoader::ResetForTests();
    Corvid::AutoLoader::LoadAutoLoadableObjects(*engine);
    engine->Scenes().LoadScene(1);
    Frames(2);
    for (EnemyBehaviour* soldier : engine->FindObjectsOfType<EnemyBehaviour>()) soldier->gameObject()->SetActive(false);
    ASSERT_NE(Player(), nullptr);
    Player()->transform()->SetPosition(at);
    Rig()->transform()->SetEulerAngles({0, yaw, 0});
    Frames(60);  // lands, the starting weapon is drawn and the camera settles
  }

  PlayerBehaviour* Player() const { return PlayerBehaviour::GetInstance(); }
  PlayerWeapon* Weapon() const { return Player()->CurrentWeaponBehaviour(); }
  TPSCamera* Rig() const {
    auto rigs = engine->FindObjectsOfType<TPSCamera>();
    return rigs.empty() ? nullptr : rigs.front();
  }
  engine::Camera& Camera() const { return *MainCamera::Find(*engine); }
  engine::InputFeed& Feed() { return engine->GetService<engine::Input>().Feed(); }

  /// One frame, presented in the window; returns its picture.
  PixelBuffer Frame() {
    engine->Frame(1.0f / 60);
    _window->Swap();
    return engine->GetService<engine::Renderer>().ReadScreen();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  /// Frames until `done` holds, at most `limit`; returns whether it came to hold.
  template <class F>
  bool FramesUntil(F done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  /// Key down for one frame, then up for one.
  void Tap(KeyCode key) {
    Feed().KeyDown(key);
    Frame();
    Feed().KeyUp(key);
    Frame();
  }
  /// Mouse button down for one frame, then up for one; returns the picture of the pressed frame.
  PixelBuffer Click(int button) {
    Feed().MouseButton(button, true);
    PixelBuffer pressed = Frame();
    Feed().MouseButton(button, false);
    Frame();
    return pressed;
  }

  /// The in-game panel element at `path` ("Revive/Card/Revive"), or null.
  engine::GameObject* PanelElement(const char* path) const {
    engine::GameObject* panels = engine->Find("Panels Canvas");
    engine::Transform* t = panels ? panels->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  /// Moves the mouse onto the middle of a canvas element.
  void PointAt(engine::GameObject& element) {
    engine::Canvas* canvas = element.GetComponentInParent<engine::Canvas>()->RootCanvas();
    canvas->UpdateLayout();
    const engine::Rect r = element.rectTransform()->CanvasRect();
    Feed().MouseMoveTo(canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
    Frame();
  }
  /// Moves the mouse onto the middle of a canvas element and clicks it.
  void ClickOn(engine::GameObject& element) {
    PointAt(element);
    Click(0);
  }

  /// Writes a checkpoint picture as shots/walk-<name>.png.
  static void Keep(const PixelBuffer& picture, const std::string& name) {
    picture.SavePng(std::string(WALKTHROUGH_SHOTS) + "/walk-" + name + ".png");
  }

  /// Where `world` appears on the screen, in pixels with y from the top; z is the distance ahead.
  Vector3 OnScreen(const Vector3& world) const {
    const Vector3 v = Camera().WorldToViewportPoint(world, float(Width) / Height);
    return {v.x * Width, (1 - v.y) * Height, v.z};
  }
  /// Pixels within `radius` of `centre` brighter than `luma` in `now` that were not in `before`.
  static int NewBrightPixels(const PixelBuffer& now, const PixelBuffer& before, Vector2 centre, int radius, float luma) {
    int count = 0;
    for (int y = int(centre.y) - radius; y <= int(centre.y) + radius; ++y)
      for (int x = int(centre.x) - radius; x <= int(centre.x) + radius; ++x)
        if (Luma(now.At(x, y)) > luma && Luma(before.At(x, y)) <= luma) ++count;
    return count;
  }
  /// The darkest brightness within `radius` of `centre`.
  static float Darkest(const PixelBuffer& p, Vector2 centre, int radius) {
    float darkest = 1;
    for (int y = int(centre.y) - radius; y <= int(centre.y) + radius; ++y)
      for (int x = int(centre.x) - radius; x <= int(centre.x) + radius; ++x)
        if (x >= 0 && y >= 0 && x < p.Width && y < p.Height) darkest = std::min(darkest, Luma(p.At(x, y)));
    return darkest;
  }

  std::unique_ptr<engine::PreferenceStore> previous;
  std::unique_ptr<engine::Engine> engine;

 private:
  static inline std::unique_ptr<engine::SdlWindow> _window;
  static inline std::string _error;
};

}  // namespace Warden::walk
