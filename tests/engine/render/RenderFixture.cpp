/*
 * Gives render tests a picture to check. The suite opens one hidden window and keeps the reason if
 * that fails; before each test, SetUp attaches a fresh engine's renderer to it and adds a camera,
 * and Frame then steps the engine and reads the pixels back.
 */
#include "RenderFixture.h"

namespace engine::testing {

void RenderFixture::SetUpTestSuite() {
  // A window that is still open is reused.
  if (_window) return;
  WindowSettings w;
  w.Width = Width;
  w.Height = Height;
  w.Hidden = true;
  w.Resizable = false;
  w.Vsync = false;
  _window = SdlWindow::Open(w, _error);
}

void RenderFixture::SetUp() {
  // A fatal failure here makes googletest skip the test body, so the pointers set below are not
  // used while null.
  ASSERT_NE(_window, nullptr) << "render tests need a display (run under xvfb-run): " << _error;
  renderer = &engine.GetService<Renderer>();
  renderer->AttachContext(Width, Height);
  renderer->SetOptions(PlainOptions());
  settings = &engine.Scenes().ActiveScene().GetService<RenderSettings>();
  settings->SkyTop = settings->SkyHorizon = SkyColor;
  settings->CloudCover = 0;  // a sky of one colour
  camera = engine.CreateGameObject("Camera")->AddComponent<Camera>();
}

RenderOptions RenderFixture::PlainOptions() {
  RenderOptions plain;
  plain.ToneMapping = false;
  plain.Bloom = false;
  return plain;
}

MeshRenderer* RenderFixture::AddBox(const Vector3& position, const Color& color, bool lit, Vector3 size) {
  GameObject* g = engine.CreateGameObject("Box");
  g->transform()->SetPosition(position);
  auto material = std::make_shared<Material>(color);
  material->Unlit = !lit;
  return g->AddComponent<MeshRenderer>(MeshPrimitives::Box(size), material);
}

PixelBuffer RenderFixture::Frame() {
  engine.Frame(1.0f / 60.0f);
  return renderer->ReadScreen();
}

}  // namespace engine::testing
