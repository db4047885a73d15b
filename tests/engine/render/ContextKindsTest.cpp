// One scene drawn on a desktop GL 3.3 context and on an OpenGL ES 3 one, as a phone has: the
// pictures may differ by rounding, never in what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderFixture.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int Width = 192, Height = 128;

struct Drawn {
  PixelBuffer picture;
  std::string version;
  bool gles = false;
};

GameObject* UiElement(Engine& e, Canvas* canvas, Vector2 at, Vector2 size) {
  GameObject* g = e.CreateGameObject("Element", true);
  g->transform()->SetParent(canvas->transform(), false);
  RectTransform* rt = g->rectTransform();
  rt->SetAnchor({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return g;
}

// Lit and shadowed meshes, the sky, the whole finish (multisampling, bloom, tone map), two image
// effects and a canvas with an image and text.
Drawn Draw(bool gles) {
  WindowSettings w;
  w.Width = Width;
  w.Height = Height;
  w.Hidden = true;
  w.Resizable = false;
  w.Vsync = false;
  w.Gles = gles;
  std::string error;
  auto window = SdlWindow::Open(w, error);
  if (!window) {
    ADD_FAILURE() << error;
    return {};
  }
  Engine e;
  Renderer& renderer = e.GetService<Renderer>();
  renderer.AttachContext(window->DrawableWidth(), window->DrawableHeight());
  GameObject* sun = e.CreateGameObject("Sun");
  sun->transform()->SetForward({1, -1, 0.5f});
  sun->AddComponent<Light>();
  Camera* camera = e.CreateGameObject("Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 3, -6});
  camera->transform()->LookAt({0, 0, 2});
  ImageEffects* effects = camera->gameObject()->AddComponent<ImageEffects>();
  effects->Enable(EffectKind::ColorTint);
  effects->Enable(EffectKind::WideScreenBars);
  e.CreateGameObject("Ground")->AddComponent<MeshRenderer>(MeshPrimitives::Plane(30, 30),
                                                           std::make_shared<Material>(Color(0.7f, 0.7f, 0.6f)));
  GameObject* box = e.CreateGameObject("Box");
  box->transform()->SetPosition({0, 1, 2});
  box->AddComponent<MeshRenderer>(MeshPrimitives::Box(Vector3(2)), std::make_shared<Material>(Color(0.8f, 0.2f, 0.1f)));
  Canvas* canvas = e.CreateGameObject("Hud", true)->AddComponent<Canvas>();
  canvas->SetReferenceResolution({float(Width), float(Height)});
  UiElement(e, canvas, {8, 20}, {40, 16})->AddComponent<Image>()->SetColor(Color(0.1f, 0.9f, 0.2f));
  Text* label = UiElement(e, canvas, {100, 20}, {80, 24})->AddComponent<Text>();
  label->SetText("AMMO 30");
  label->SetFontSize(16);
  for (int i = 0; i < 3; ++i) e.Frame(1 / 60.0f);
  Drawn out{renderer.ReadScreen(), window->ContextVersion(), window->IsGles()};
  renderer.DetachContext();
  return out;
}

TEST(ContextKinds, TheSameSceneComesOutTheSameOnDesktopGlAndOnGles) {
  const Drawn desktop = Draw(false);
  const Drawn phone = Draw(true);
  ASSERT_FALSE(desktop.picture.Pixels.empty());
  ASSERT_FALSE(phone.picture.Pixels.empty());
  EXPECT_FALSE(desktop.gles);
  EXPECT_TRUE(phone.gles);
  EXPECT_EQ(phone.version.rfind("OpenGL ES 3", 0), 0u) << phone.version;
  EXPECT_EQ(desktop.version.find("OpenGL ES"), std::string::npos) << desktop.version;
  ASSERT_EQ(phone.picture.Width, desktop.picture.Width);
  ASSERT_EQ(phone.picture.Height, desktop.picture.Height);
  // Rounding moves a channel by a step or two and an edge pixel a little further; a missing or
  // misplaced object, effect or label moves hundreds of pixels by far more.
  int different = 0;
  double total = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const Color a = desktop.picture.At(x, y), b = phone.picture.At(x, y);
      const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      total += d;
      different += d > 0.1f;
    }
  EXPECT_LE(different, Width * Height / 200) << "pixels that differ by more than 10%";
  EXPECT_LT(total / (Width * Height), 0.01) << "mean difference";
  // What is drawn is really there on both: the box, the ground, the bars, the image.
  for (const Drawn* d : {&desktop, &phone}) {
    const PixelBuffer& p = d->picture;
    const Color box = p.At(Width / 2, Height / 2), bar = p.At(Width / 2, 1), image = p.At(28, Height - 28);
    EXPECT_GT(box.r, box.g + 0.2f) << (d->gles ? "ES: " : "GL: ") << engine::testing::Describe(box);
    EXPECT_LT(bar.r + bar.g + bar.b, 0.05f) << (d->gles ? "ES: " : "GL: ") << engine::testing::Describe(bar);
    EXPECT_GT(image.g, image.r + 0.3f) << (d->gles ? "ES: " : "GL: ") << engine::testing::Describe(image);
  }
}

}  // namespace
