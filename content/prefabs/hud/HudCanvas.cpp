/*
 * Builds the in-game HUD in code: a canvas scaled by screen height, filled with health,
 * ammunition, crosshair, hit markers, radar, notices and a weapon chooser. The helpers create the
 * rectangles and hand the images and labels to game components, which hold them from then on. One
 * Build serves both registered prefabs, and its touch flag moves the ammunition counter, picks the
 * chooser and adds the touch controls. The radar also needs a camera in the scene, joined to its
 * picture by a texture name.
 */
#include "content/prefabs/hud/HudCanvas.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Registration.h"
#include "content/prefabs/hud/MarkerPointer.h"
#include "content/prefabs/hud/TouchControls.h"
#include "content/prefabs/hud/WeaponIconArt.h"
#include "content/prefabs/panels/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "game/core/CanvasManager.h"
#include "game/hud/EnemyHeadshot.h"
#include "game/hud/EnemyKilledVFX.h"
#include "game/hud/HitConfirmMarker.h"
#include "game/hud/MinimapCamera.h"
#include "game/hud/PlayerBulletsCount.h"
#include "game/hud/PlayerCrosshair.h"
#include "game/hud/PlayerHP.h"
#include "game/hud/PlayerHitMarker.h"
#include "game/hud/Radar.h"
#include "game/hud/WeaponChooseButtonMobile.h"
#include "game/hud/WeaponChooseDesktop.h"
#include "game/hud/WeaponChooseMobile.h"

namespace content {
namespace {

using namespace engine;
using K = UiKit;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kBottomCentre{0.5f, 0};
const Color kShade{0.05f, 0.06f, 0.05f, 0.65f};
const Color kInk{0.96f, 0.93f, 0.82f, 1};
constexpr float kRadarSize = 190;
constexpr int kMinimapTexels = 192;

Image* Flat(Engine& e, const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, Color c) {
  return K::Fill(K::Rect(e, name, parent, anchor, at, size), c);
}

void BuildHealth(Engine& e, Transform* canvas) {
  GameObject* frame = K::Rect(e, "PlayerHP", canvas, kTopLeft, {200, -40}, {340, 28});
  K::Fill(frame, kShade);
  GameObject* bar = K::Stretch(e, "Bar", frame->transform());
  // The bar is stretched over its frame, so a size of -6 leaves a margin of 3 on every side: 334
  // by 22 inside 340 by 28.
  bar->rectTransform()->SetSizeDelta({-6, -6});
  Image* fill = K::Fill(bar, Color::Green());
  // Filled horizontally, the bar can be shortened by its fill amount without resizing the
  // rectangle.
  fill->Type = ImageType::Filled;
  fill->Method = FillMethod::Horizontal;
  frame->AddComponent<Warden::PlayerHP>()->healthBar = fill;
}

// On touch the counter spans 235 to 425 from the right edge, and the radar's frame ends at 214, so
// they stay 21 apart.
void BuildAmmo(Engine& e, Transform* canvas, bool touch) {
  // Touch thumbs own the bottom-right corner and reach up under the radar, so the counter goes
  // beside the radar there.
  GameObject* g = touch ? K::Rect(e, "PlayerBulletsCount", canvas, kTopRight, {-330, -60}, {190, 50})
                        : K::Rect(e, "PlayerBulletsCount", canvas, kBottomRight, {-140, 55}, {240, 64});
  K::Fill(g, kShade);
  auto* count = g->AddComponent<Warden::PlayerBulletsCount>();
  count->bulletsCountText = K::Label(e, g->transform(), "", touch ? 34 : 42, kInk);
}

// A cross of four ticks round an open centre, in `color`.
Image* Cross(Engine& e, Transform* parent, const char* name, Color color) {
  // The root is itself a 4 by 4 dot and the parent of the ticks, so switching it off hides the
  // whole cross. The ticks reach from 7 to 21 units out.
  Image* root = Flat(e, name, parent, kCentre, {0, 0}, {4, 4}, color);
  const Vector2 ticks[][2] = {{{0, 14}, {3, 14}}, {{0, -14}, {3, 14}}, {{14, 0}, {14, 3}}, {{-14, 0}, {14, 3}}};
  for (const auto& t : ticks) Flat(e, "Tick", root->transform(), kCentre, t[0], t[1], color);
  return root;
}

void BuildCrosshair(Engine& e, Transform* canvas) {
  GameObject* g = K::Rect(e, "PlayerCrosshair", canvas, kCentre, {0, 0}, {60, 60});
  auto* crosshair = g->AddComponent<Warden::PlayerCrosshair>();
  crosshair->peacefulCrosshair = Cross(e, g->transform(), "Peaceful", {1, 1, 1, 0.9f});
  crosshair->enemyCrosshair = Cross(e, g->transform(), "Enemy", {1, 0.2f, 0.15f, 1});
  // Both crosses lie on the same spot, so one of them has to start hidden.
  crosshair->enemyCrosshair->gameObject()->SetActive(false);
}

// Four short diagonal strokes round the crosshair, flashed on each hit the player lands.
void BuildHitConfirm(Engine& e, Transform* canvas) {
  GameObject* g = K::Rect(e, "HitConfirmMarker", canvas, kCentre, {0, 0}, {0, 0});
  auto* confirm = g->AddComponent<Warden::HitConfirmMarker>();
  // The root has no size and draws nothing itself; it carries the strokes. The colour is read from
  // the component, which is why that is added first.
  Image* root = Flat(e, "Marker", g->transform(), kCentre, {0, 0}, {0, 0}, confirm->hitColor);
  // The strokes are laid out upright and level, and this one turn makes them diagonal.
  root->transform()->SetLocalEulerAngles({0, 0, 45});
  const Vector2 strokes[][2] = {{{0, 16}, {3, 10}}, {{0, -16}, {3, 10}}, {{16, 0}, {10, 3}}, {{-16, 0}, {10, 3}}};
  for (const auto& s : strokes) Flat(e, "Stroke", root->transform(), kCentre, s[0], s[1], confirm->hitColor);
  confirm->marker = root;
}

void BuildHitMarkers(Engine& e, Transform* canvas) {
  GameObject* g = K::Rect(e, "PlayerHitMarker", canvas, kCentre, {0, 0}, {0, 0});
  // Kept by the component and run later, once per marker wanted. It holds the engine by reference,
  // so the engine has to outlive it.
  g->AddComponent<Warden::PlayerHitMarker>()->markerTemplate = [&e](Transform& parent) {
    GameObject* marker = K::Rect(e, "HitMarker", &parent, kCentre, {0, 0}, {0, 0});
    // The marker is a point at the screen's centre with its pointer 120 above, so turning the
    // marker swings the pointer round a circle of that radius.
    GameObject* pointer = K::Rect(e, "Pointer", marker->transform(), kCentre, {0, 120}, {30, 30});
    K::Fill(pointer, {0.95f, 0.1f, 0.05f, 0.85f});
    pointer->AddComponent<MarkerPointer>();
    return marker;
  };
}

// T must be a component with an `info` member. The words sit on a child, so they can be switched
// off while the component's own object stays active.
template <class T>
void Notice(Engine& e, Transform* canvas, const char* name, const char* word, float y, int size, Color color) {
  // Narrow enough to stay clear of the touch weapon chooser in the top-left corner at 4:3.
  GameObject* g = K::Rect(e, name, canvas, kCentre, {0, y}, {320, 70});
  GameObject* info = K::Stretch(e, "Info", g->transform());
  K::Label(e, info->transform(), std::string("<b>") + word + "</b>", size, color);
  g->AddComponent<T>()->info = info;
}

void BuildRadar(Engine& e, GameObject& root, Transform* canvas) {
  auto target = std::make_shared<RenderTexture>(kMinimapTexels, kMinimapTexels);
  // The camera draws into this target and the radar's picture finds it by name, so the name here
  // and in the sprite below must match.
  e.GetService<TextureLibrary>().RegisterTarget(std::string(HudCanvas::MinimapTexture), target);
  GameObject* eye = e.CreateGameObject("MinimapCamera");
  eye->transform()->SetParent(root.transform(), false);
  // Height and field of view belong together: 70 times the tangent of 35 degrees is 49 units.
  // Change one and the map's scale no longer suits the radar.
  eye->transform()->SetPosition({0, 70, 0});
  auto* camera = eye->AddComponent<Camera>();
  camera->TargetTexture = target;
  camera->FieldOfView = 70;  // about 50 units either side from 70 up: the radar's radius
  camera->ClearFlags = CameraClear::SolidColor;
  camera->BackgroundColor = {0.1f, 0.14f, 0.1f, 1};
  camera->Depth = -10;
  // The map turns and slides a fraction of a pixel a frame: every third frame is enough, and saves
  // drawing the whole field from above twice in three.
  camera->RedrawInterval = 3;
  // Soldiers, guns, drums and the like are a pixel or two across on it (the radar marks people
  // with icons): leaving them out spares drawing a third of the characters' triangles.
  camera->MinimumPixelSize = 4;
  eye->AddComponent<Warden::MinimapCamera>();

  // The frame is 4 wider than the picture on each side; 198 across and centred 115 in, it stays 16
  // from the screen's edges.
  GameObject* g = K::Rect(e, "Radar", canvas, kTopRight, {-115, -115}, {kRadarSize + 8, kRadarSize + 8});
  K::Fill(g, kShade);
  Image* picture = Flat(e, "Picture", g->transform(), kCentre, {0, 0}, {kRadarSize, kRadarSize}, {1, 1, 1, 0.85f});
  picture->SetSprite({std::string(HudCanvas::MinimapTexture), {0, 0, kMinimapTexels, kMinimapTexels}});
  Flat(e, "Player", picture->transform(), kCentre, {0, 0}, {8, 8}, Color::White());
  // The player's dot and heading tick are fixed at the centre, the tick pointing up from 5 to 15
  // units.
  Flat(e, "Heading", picture->transform(), kCentre, {0, 10}, {2, 10}, Color::White());
  g->AddComponent<Warden::Radar>()->radarImg = picture;
}

// Returns a maker, not an icon. Colour and size are copied into it because it outlives this call,
// and the engine comes from the parent it is given, so no engine is needed beforehand.
Warden::UiTemplate Icon(Color color, float size) {
  return [color, size](Transform& parent) {
    Engine& e = parent.gameObject()->GetEngine();
    return Flat(e, "RadarIcon", &parent, kCentre, {0, 0}, {size, size}, color)->gameObject();
  };
}

// The chooser's two buttons: a background that takes the pointer, the weapon's picture, its
// ammunition total and its name.
template <class Button>
Button* ChooserButton(Engine& e, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  GameObject* g = K::Rect(e, "WeaponButton", parent, anchor, at, size);
  Image* background = K::Fill(g, Color::White(), true);
  auto* b = g->AddComponent<Button>();
  // Every button registers the same two names with the same colours, so the buttons look alike.
  b->spriteButton = HudCanvas::FlatSprite(e, "HUD/Button", {0.08f, 0.1f, 0.09f, 0.8f});
  b->spriteButtonSelected = HudCanvas::FlatSprite(e, "HUD/ButtonSelected", {0.75f, 0.55f, 0.15f, 0.9f});
  background->SetSprite(b->spriteButton);
  // Fully transparent until a weapon's picture is put in, or a white block would show. The size
  // follows the button: 152 by about 63 on a 190 wide one.
  Image* icon = Flat(e, "Weapon", g->transform(), kCentre, {0, 4}, {size.x * 0.8f, size.x * 0.33f}, {1, 1, 1, 0});
  icon->PreserveAspect = true;
  b->imageWeapon = icon;
  GameObject* name = K::Rect(e, "Name", g->transform(), {0.5f, 1}, {0, -12}, {size.x - 10, 22});
  b->textName = K::Label(e, name->transform(), "", 18, kInk, TextAlignment::MiddleLeft);
  GameObject* info = K::Rect(e, "Info", g->transform(), {0.5f, 0}, {0, 14}, {size.x - 10, 24});
  b->textInfo = K::Label(e, info->transform(), "", 20, kInk, TextAlignment::MiddleRight);
  return b;
}

void BuildDesktopChooser(Engine& e, Transform* canvas, const std::shared_ptr<const Warden::WeaponIcons>& icons) {
  GameObject* g = K::Rect(e, "WeaponChooseDesktop", canvas, kBottomCentre, {0, 75}, {400, 120});
  auto* chooser = g->AddComponent<Warden::WeaponChooseDesktop>();
  chooser->weaponIcons = icons;
  // Buttons 190 wide at 100 either side leave a gap of 10 and fill 390 of the 400.
  for (float x : {-100.0f, 100.0f})
    chooser->buttons.emplace_back(
        ChooserButton<Warden::WeaponChooseButton>(e, g->transform(), kCentre, {x, 0}, {190, 110}));
}

void BuildMobileChooser(Engine& e, Transform* canvas, const std::shared_ptr<const Warden::WeaponIcons>& icons) {
  // Placed under the health bar: that ends 54 below the top edge and this begins at 75.
  GameObject* g = K::Rect(e, "WeaponChooseMobile", canvas, kTopLeft, {165, -125}, {290, 100});
  auto* chooser = g->AddComponent<Warden::WeaponChooseMobile>();
  chooser->weaponIcons = icons;
  for (float x : {-72.0f, 72.0f})
    chooser->buttons.emplace_back(
        ChooserButton<Warden::WeaponChooseButtonMobile>(e, g->transform(), kCentre, {x, 0}, {136, 96}));
}

void Build(GameObject& root, bool touch) {
  Engine& e = root.GetEngine();
  GameObject* g = e.CreateGameObject("HUD Canvas", true);
  g->transform()->SetParent(root.transform(), false);
  auto* canvas = g->AddComponent<Canvas>();
  canvas->SetReferenceResolution({1280, 720});
  canvas->SetMatchWidthOrHeight(1);
  canvas->SortOrder = 5;  // under the panels
  K::KeepToSafeArea(*canvas);
  Transform* c = g->transform();
  // The look pad lies under everything else, so every button is hit before it.
  if (touch) TouchControls::BuildLookPad(e, c);
  BuildHitMarkers(e, c);
  BuildCrosshair(e, c);
  BuildHitConfirm(e, c);
  BuildHealth(e, c);
  BuildRadar(e, root, c);
  BuildAmmo(e, c, touch);
  // The two notices span 85 to 155 and 160 to 230 above the centre, so a headshot kill can show
  // both without overlap.
  Notice<Warden::EnemyKilledVFX>(e, c, "EnemyKilledVFX", "ENEMY DOWN", 120, 40, kInk);
  Notice<Warden::EnemyHeadshot>(e, c, "EnemyHeadshot", "HEADSHOT", 195, 56, {1, 0.72f, 0.2f, 1});
  const auto icons = WeaponIconArt::Build(e);
  if (touch) {
    BuildMobileChooser(e, c, icons);
    TouchControls::Build(e, c);
  } else {
    BuildDesktopChooser(e, c, icons);
  }
  g->AddComponent<Corvid::CanvasManager>();
}

// Both prefabs are registered while the program's statics are set up; the flag is the one
// difference between them.
const PrefabRegistration desktop{std::string(HudCanvas::DesktopPath), [](GameObject& g) { Build(g, false); }};
const PrefabRegistration touchHud{std::string(HudCanvas::TouchPath), [](GameObject& g) { Build(g, true); }};

}  // namespace

// The namespace is spelled out because a plain Build here would name this method and call itself
// for ever.
void HudCanvas::Build(GameObject& root, bool touch) { content::Build(root, touch); }

Warden::UiTemplate HudCanvas::EnemyIcon() { return Icon({1, 0.15f, 0.1f, 1}, 12); }
Warden::UiTemplate HudCanvas::ZombieIcon() { return Icon({0.55f, 0.95f, 0.2f, 1}, 12); }
Warden::UiTemplate HudCanvas::PickupIcon() { return Icon({0.3f, 0.7f, 1, 1}, 9); }

// The sprite refers to its texture by name alone, so different colours need different names. The 4
// by 4 rectangle covers the whole texture.
Sprite HudCanvas::FlatSprite(Engine& e, const std::string& name, Color color) {
  PixelBuffer pixels(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.Set(x, y, color);
  e.GetService<TextureLibrary>().Register(name, Texture::FromPixels(std::move(pixels)));
  return {name, {0, 0, 4, 4}};
}

}  // namespace content
