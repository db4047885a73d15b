// Light pinned by pixels: sky-and-ground ambient, soft shadow edges, emission and point lights.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Light.h"
#include "engine/render/PointLight.h"

using namespace engine;
using engine::testing::Describe;
using engine::testing::Near;
using engine::testing::RenderFixture;

namespace {

using Lighting = RenderFixture;

const Color Black{0, 0, 0, 1};

TEST_F(Lighting, FacesUpGetTheSkysAmbientAndFacesDownTheGrounds) {
  settings->AmbientLight = {0.2f, 0.4f, 0.8f, 1};
  settings->GroundAmbient = {0.5f, 0.3f, 0.1f, 1};
  AddBox({0, 0, 0}, Color::White(), true, Vector3(4, 1, 4));
  camera->transform()->SetPosition({0, 5, 0});
  camera->transform()->SetForward({0, -1, 0.0001f});
  Color top = Frame().At(Width / 2, Height / 2);
  EXPECT_TRUE(Near(top, settings->AmbientLight)) << Describe(top);
  camera->transform()->SetPosition({0, -5, 0});
  camera->transform()->SetForward({0, 1, 0.0001f});
  Color bottom = Frame().At(Width / 2, Height / 2);
  EXPECT_TRUE(Near(bottom, settings->GroundAmbient)) << Describe(bottom);
}

// The pixels of the centre row right of `from` whose level lies strictly between the darkest
// (in shadow) and the lit ground at the right edge: the width of the shadow's edge.
int ShadowRamp(const PixelBuffer& shot, int from) {
  const int y = shot.Height / 2;
  const float lit = shot.At(shot.Width - 1, y).r;
  float dark = lit;
  for (int x = from; x < shot.Width; ++x) dark = std::min(dark, shot.At(x, y).r);
  int n = 0;
  for (int x = from; x < shot.Width; ++x) {
    const float v = shot.At(x, y).r;
    if (v < lit - 0.04f && v > dark + 0.04f) ++n;
  }
  return n;
}

TEST_F(Lighting, FilteredShadowTapsSoftenTheShadowsEdge) {
  settings->AmbientLight = settings->GroundAmbient = {0.2f, 0.2f, 0.2f, 1};
  GameObject* sun = engine.CreateGameObject("Sun");
  sun->transform()->SetForward({1, -1, 0});  // 45° down toward +X
  sun->AddComponent<Light>();
  camera->transform()->SetPosition({0, 10, 0});
  camera->transform()->SetForward({0, -1, 0.0001f});
  engine.CreateGameObject("Ground")->AddComponent<MeshRenderer>(MeshPrimitives::Plane(40, 40),
                                                                std::make_shared<Material>(Color::White()));
  // A band along Z over x -1..1; its shadow falls on x 1..3.
  AddBox({0, 2, 0}, Color::White(), true, Vector3(2, 0.2f, 20));
  const int boxEdge = Width / 2 + int(1.0f / 10.0f / std::tan(30 * Mathf::Deg2Rad) * Height / 2) + 2;
  RenderOptions o = renderer->Options();
  o.ShadowMapSize = 256;  // coarse texels, so the edge's width shows at this small size
  o.SoftShadows = false;
  renderer->SetOptions(o);
  const PixelBuffer hard = Frame();
  o.SoftShadows = true;
  renderer->SetOptions(o);
  const PixelBuffer soft = Frame();
  EXPECT_LT(soft.At(boxEdge + 8, Height / 2).r, 0.3f) << "the band's shadow";
  EXPECT_GT(soft.At(Width - 1, Height / 2).r, 0.9f) << "beyond it is sunlit";
  EXPECT_GE(ShadowRamp(soft, boxEdge), ShadowRamp(hard, boxEdge) + 4)
      << ShadowRamp(soft, boxEdge) << " vs " << ShadowRamp(hard, boxEdge);
}

TEST_F(Lighting, EmissionShowsWithoutLightAndPointLightsFadeOutAtTheirRange) {
  settings->AmbientLight = settings->GroundAmbient = Black;
  auto* glowing = AddBox({-1, 0, 5}, Color::White(), true, Vector3(0.8f));
  glowing->GetMaterial().Emission = {0.1f, 0.6f, 0.2f, 1};
  EXPECT_TRUE(Near(Frame().At(Width / 2 - 20, Height / 2), glowing->GetMaterial().Emission));

  // A wall facing the camera and a lamp before its left part.
  AddBox({0, 0, 6}, Color::White(), true, Vector3(12, 8, 0.2f));
  GameObject* lamp = engine.CreateGameObject("Lamp");
  lamp->transform()->SetPosition({-3, 0, 5});
  auto* light = lamp->AddComponent<PointLight>();
  light->LightColor = {1, 0.5f, 0.2f, 1};
  light->Range = 2.5f;
  const PixelBuffer shot = Frame();
  const int lampX = Width / 2 - int(3.0f / 6.0f / std::tan(30 * Mathf::Deg2Rad) * Height / 2);
  const Color near = shot.At(lampX, Height / 2), far = shot.At(Width / 2 + 30, Height / 2);
  EXPECT_GT(near.r, 0.5f) << Describe(near);
  EXPECT_GT(near.r, near.b + 0.3f) << "the lamp's colour" << Describe(near);
  EXPECT_TRUE(Near(far, Black)) << "out of range" << Describe(far);
}

TEST_F(Lighting, OnlyTheNearestPointLightsCount) {
  settings->AmbientLight = settings->GroundAmbient = Black;
  AddBox({0, 0, 6}, Color::White(), true, Vector3(12, 8, 0.2f));
  // Far lamps in front of the camera first, then one near the wall's middle.
  for (int i = 0; i < Renderer::MaxPointLights; ++i) {
    GameObject* far = engine.CreateGameObject("FarLamp");
    far->transform()->SetPosition({float(i) - 4, 0, -40});
    far->AddComponent<PointLight>()->Range = 3;
  }
  GameObject* lamp = engine.CreateGameObject("Lamp");
  lamp->transform()->SetPosition({0, 0, 5});
  lamp->AddComponent<PointLight>()->Range = 3;
  EXPECT_GT(Frame().At(Width / 2, Height / 2).r, 0.5f) << "the near lamp was dropped for far ones";
}

}  // namespace
