// The start screen until the menu game stands: a lit yard, the title, one button per map and a
// click sound. Choosing a map saves it as the current theme at its first level and loads it.
#include <array>

#include "content/Registration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Tone.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonColor.h"

namespace content {
namespace {

using namespace engine;

GameObject* UiChild(Engine& e, const char* name, Transform* parent) {
  GameObject* g = e.CreateGameObject(name, true);
  g->transform()->SetParent(parent, false);
  return g;
}

// The position is an offset from the anchor point. The title's {0.5, 1} with y -130 puts it 130
// units below the top centre, while a button's {0.5, 0} with y 150 puts it 150 above the bottom
// centre.
void Place(GameObject* g, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rt = g->rectTransform();
  rt->SetAnchor(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
}

Text* Label(Engine& e, Transform* parent, const std::string& text, int size, Color color) {
  GameObject* g = UiChild(e, "Label", parent);
  RectTransform* rt = g->rectTransform();
  // Anchors at opposite corners with a zero size delta stretch the label over its parent, so the
  // text is centred in whatever size the parent was given.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  auto* t = g->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->Alignment = TextAlignment::MiddleCenter;
  // The label covers the whole button, so it must let the pointer through to the button beneath.
  t->SetReceivesPointer(false);
  return t;
}

void BuildYard(Engine& e, Scene& scene) {
  auto& look = scene.GetService<RenderSettings>();
  look.SkyTop = {0.22f, 0.36f, 0.62f, 1};
  look.SkyHorizon = {0.85f, 0.72f, 0.55f, 1};
  look.Fog = FogMode::Linear;
  // Fog takes the horizon's colour so the far ground fades into the sky; this has to follow the
  // SkyHorizon assignment above.
  look.FogColor = look.SkyHorizon;

  GameObject* camera = e.CreateGameObject("Main Camera");
  camera->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 3.5f, -11});
  camera->transform()->LookAt(Vector3(0, 1.2f, 0));

  GameObject* sun = e.CreateGameObject("Sun");
  sun->AddComponent<Light>()->Intensity = 1.1f;
  sun->transform()->SetEulerAngles({50, -35, 0});

  GameObject* ground = e.CreateGameObject("Ground");
  ground->AddComponent<MeshRenderer>(MeshPrimitives::Plane(80, 80), std::make_shared<Material>(Color{0.42f, 0.4f, 0.33f}));
  // Crates are 1.2 high, so a centre at 0.6 rests on the ground. The fourth shares x and z with
  // the third and sits at 1.8, which is 0.6 + 1.2, so it stands on top of it.
  const std::array<Vector3, 5> crates{{{-4, 0.6f, 2}, {-2.8f, 0.6f, 3.1f}, {3.5f, 0.6f, 1.5f}, {3.5f, 1.8f, 1.5f}, {0, 0.6f, 6}}};
  auto crateMesh = MeshPrimitives::Box(Vector3(1.2f));
  auto crateLook = std::make_shared<Material>(Color{0.55f, 0.42f, 0.25f});
  for (const Vector3& p : crates) {
    GameObject* crate = e.CreateGameObject("Crate");
    crate->AddComponent<MeshRenderer>(crateMesh, crateLook);
    crate->transform()->SetPosition(p);
  }
}

AudioClipPtr ClickClip() {
  Tone click;
  click.Shape = Waveform::Square;
  click.Frequency = 1400;
  click.EndFrequency = 700;
  click.Duration = 0.04f;
  click.Volume = 0.4f;
  // The render rate and the clip's rate must be the same number, or the click would play at the
  // wrong pitch and length.
  auto samples = click.Render(44100);
  return AudioClip::FromFloat("click", samples, 1, 44100);
}

void BuildStartScene(Scene& scene) {
  Engine& e = scene.GetEngine();
  BuildYard(e, scene);

  GameObject* sound = e.CreateGameObject("Click Sound");
  auto* clickSource = sound->AddComponent<AudioSource>();
  clickSource->SetClip(ClickClip());
  // The button handlers run long after this function returns, so they keep a Ref and test it
  // before playing.
  Ref<AudioSource> click(clickSource);

  GameObject* canvasObject = e.CreateGameObject("Canvas", true);
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetReferenceResolution({1280, 720});
  canvas->SetMatchWidthOrHeight(1);
  Transform* root = canvasObject->transform();

  GameObject* title = UiChild(e, "Title", root);
  Place(title, {0.5f, 1}, {0, -130}, {900, 140});
  Label(e, title->transform(), "<b>WARDEN</b>", 96, {0.96f, 0.93f, 0.85f, 1});
  GameObject* subtitle = UiChild(e, "Subtitle", root);
  Place(subtitle, {0.5f, 1}, {0, -215}, {900, 40});
  Label(e, subtitle->transform(), "Choose a map", 30, {0.9f, 0.85f, 0.7f, 1});

  const std::array<const char*, 4> maps{"City", "Desert", "Dockyard", "Snow"};
  for (int i = 0; i < 4; ++i) {
    GameObject* button = UiChild(e, maps[i], root);
    // Centres fall at x -375, -125, 125 and 375. With buttons 220 wide, that leaves gaps of 30 and
    // keeps the row symmetric about the middle; another map would need a new offset in place of
    // 1.5.
    Place(button, {0.5f, 0}, {(i - 1.5f) * 250.0f, 150}, {220, 80});
    auto* image = button->AddComponent<Image>();
    image->SetColor({0.16f, 0.2f, 0.17f, 0.92f});
    auto* press = button->AddComponent<Corvid::ButtonColor>();
    press->target = image;
    press->pressedColor = {0.45f, 0.55f, 0.3f, 1};
    Label(e, button->transform(), maps[i], 32, Color::White());
    // Build index 0 is this screen, so the maps start at 1: City is 1 and Snow is 4. The handler
    // captures the number by value because the loop has moved on by the time a button is pressed.
    const int buildIndex = i + 1;
    press->onClick.Subscribe(button, [click, buildIndex, &e] {
      if (click) click->Play();
      auto& prefs = PreferenceStore::Current();
      // The theme counts from 0, one less than the build index. Both preferences are written
      // before the load starts, so the map scene finds them set. If the index is not registered,
      // the choice is still saved but the screen stays.
      prefs.SetInt("CurTheme", buildIndex - 1);
      prefs.SetInt("CurLevel", 0);
      if (e.Scenes().IsRegistered(buildIndex)) e.Scenes().LoadSceneAsync(buildIndex);
    });
  }
}

const SceneRegistration start{0, "Menu", BuildStartScene};

}  // namespace
}  // namespace content
