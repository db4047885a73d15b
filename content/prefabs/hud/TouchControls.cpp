/*
 * Builds each touch group as a stretched object that carries one game input component, with the
 * buttons as its children. A touch runs a small callback that forwards to that component, so no
 * game logic lives here. The callbacks hold the component by raw pointer, so a button must not
 * outlive the group object above it. The builders also hand the components the widgets they work
 * with, such as the stick, the grenade count and the auto-fire mark. Groups share screen space,
 * and nothing here decides which of them is shown.
 */
#include "content/prefabs/hud/TouchControls.h"

#include <functional>
#include <string>

#include "content/prefabs/hud/HoldButton.h"
#include "content/prefabs/panels/UiKit.h"
#include "engine/core/Assert.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/input/PermanentMobileInput.h"
#include "game/input/PlayerMobileInput.h"
#include "game/input/PlayerWeaponMobileInput.h"
#include "game/input/PointerStay.h"
#include "game/input/Touchpad.h"
#include "game/input/VehicleMobileInput.h"
#include "game/input/VirtualJoystick.h"
#include "game/vehicles/VehicleDetection.h"

namespace content {
namespace {

using namespace engine;
using K = UiKit;

// Anchors are fractions of the parent, so offsets from the right corner are negative in x: {-120,
// 60} lies 120 units in from the right edge and 60 up.
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kPad{0.12f, 0.15f, 0.12f, 0.55f};
const Color kKey{0.18f, 0.24f, 0.2f, 0.7f};

// A translucent button that reports press and release.
GameObject* Hold(Engine& e, Transform* parent, const std::string& caption, Vector2 anchor, Vector2 at, Vector2 size,
                 std::function<void()> down, std::function<void()> up) {
  // The caption doubles as the object's name, so changing a caption also changes what a lookup by
  // name finds.
  GameObject* g = K::Rect(e, caption, parent, anchor, at, size);
  // Surfaces that carry an input component pass true to Fill; the knob and the check mark, which
  // lie on top of one, leave it out.
  K::Fill(g, kKey, true);
  auto* hold = g->AddComponent<HoldButton>();
  hold->onDown = std::move(down);
  hold->onUp = std::move(up);
  K::Label(e, g->transform(), caption, 24);
  return g;
}

// For actions that need one call per press; anything that must also hear the release goes through
// Hold.
GameObject* Tap(Engine& e, Transform* parent, const std::string& caption, Vector2 anchor, Vector2 at, Vector2 size,
                std::function<void()> click) {
  return K::Button(e, parent, caption, anchor, at, size, std::move(click), kKey);
}

// A white disc with a soft rim, tinted by the images that show it (the stick and its knob).
Sprite Disc(Engine& e) {
  // Distance d runs from 0 at the middle to 1 at the edge, and the factor 24 squeezes the fade
  // into the last 1/24 of the radius, about 1.3 texels of 32. Corner texels have d above 1, so
  // their negative alpha clamps to 0.
  constexpr int n = 64;
  PixelBuffer pixels(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float d = glm::length(Vector2(x + 0.5f, y + 0.5f) - Vector2(n / 2.0f)) / (n / 2.0f);
      pixels.Set(x, y, {1, 1, 1, Mathf::Clamp01((1 - d) * 24)});
    }
  // The texture must be registered under the same name the returned sprite carries, as the sprite
  // refers to it by name only.
  e.GetService<TextureLibrary>().Register("HUD/Disc", Texture::FromPixels(std::move(pixels)));
  return {"HUD/Disc", {0, 0, n, n}};
}

// The knob is a child of the background and starts at its middle, and the joystick component sits
// on the background with pointers to both images. The two share one disc sprite and differ only in
// tint and size.
Warden::VirtualJoystick* Stick(Engine& e, Transform* parent) {
  const Sprite disc = Disc(e);
  GameObject* back = K::Rect(e, "Joystick", parent, kBottomLeft, {200, 180}, {240, 240});
  Image* background = K::Fill(back, kPad, true);
  background->SetSprite(disc);
  GameObject* knob = K::Rect(e, "Knob", back->transform(), kCentre, {0, 0}, {96, 96});
  Image* knobImage = K::Fill(knob, {0.85f, 0.88f, 0.8f, 0.75f});
  knobImage->SetSprite(disc);
  auto* stick = back->AddComponent<Warden::VirtualJoystick>();
  stick->_imgBackground = background;
  stick->_imgJoystick = knobImage;
  return stick;
}

// The order matters at the end: the grenade button must exist before its label can be moved and
// the count hung on it.
void OnFoot(Engine& e, Transform* canvas) {
  GameObject* g = K::Stretch(e, "PlayerMobileInput", canvas);
  auto* group = g->AddComponent<Warden::PlayerMobileInput>();
  Transform* t = g->transform();
  group->joystick = Stick(e, t);
  Hold(
      e, t, "RUN", kBottomLeft, {200, 355}, {150, 60}, [group] { group->OnRunStart(); },
      [group] { group->OnRunEnd(); });
  Tap(e, t, "JUMP", kBottomRight, {-120, 60}, {150, 70}, [group] { group->OnJumpClick(); });
  Tap(e, t, "CROUCH", kBottomRight, {-290, 60}, {140, 70}, [group] { group->OnCrouchClick(); });
  Tap(e, t, "WEAPON", kBottomRight, {-445, 60}, {130, 70}, [group] { group->OnWeaponChooseRequest(); });
  GameObject* grenade = Hold(
      e, t, "GRENADE", kBottomRight, {-290, 175}, {140, 90}, [group] { group->OnGrenadeThrowDown(); },
      [group] { group->OnGrenadeThrowUp(); });
  Transform* grenadeLabel = grenade->transform()->Find("Label");
  // Without the label the function stops here, leaving grenadeCountText unset; the controls made
  // above stay in place.
  WARDEN_CHECK_OR_RETURN(grenadeLabel, "Content", "the grenade button has no label");
  // The caption moves up 14 units to make room for the count, which is anchored to the button's
  // lower edge.
  grenadeLabel->gameObject()->rectTransform()->SetAnchoredPosition({0, 14});
  GameObject* count = K::Rect(e, "Count", grenade->transform(), {0.5f, 0}, {0, 20}, {120, 30});
  group->grenadeCountText = K::Label(e, count->transform(), "0", 24, {1, 0.85f, 0.4f, 1});
}

void Weapon(Engine& e, Transform* canvas) {
  GameObject* g = K::Stretch(e, "PlayerWeaponMobileInput", canvas);
  auto* group = g->AddComponent<Warden::PlayerWeaponMobileInput>();
  Transform* t = g->transform();
  // Fire is put together by hand because it listens to a stay event, with one handler and no
  // release call, where Hold would give a press and release pair.
  GameObject* fire = K::Rect(e, "FIRE", t, kBottomRight, {-120, 210}, {170, 170});
  K::Fill(fire, {0.55f, 0.12f, 0.08f, 0.7f}, true);
  K::Label(e, fire->transform(), "<b>FIRE</b>", 32);
  // The fire object is passed along with the handler as the subscription's owner.
  fire->AddComponent<Warden::PointerStay>()->pointerStayEvent.Subscribe(fire, [group] { group->OnFireStay(); });
  Tap(e, t, "AIM", kBottomRight, {-120, 375}, {150, 80}, [group] { group->OnAimActivateClick(); });
  Tap(e, t, "RELOAD", kBottomRight, {-290, 290}, {140, 70}, [group] { group->OnReloadClick(); });
  GameObject* autoShot =
      Tap(e, t, "AUTO", kBottomRight, {-290, 375}, {140, 60}, [group] { group->OnAutoshootValueChanged(); });
  Transform* autoShotLabel = autoShot->transform()->Find("Label");
  // As with the grenade, a missing label ends the function early, and then autoShotCheckImg stays
  // unset.
  WARDEN_CHECK_OR_RETURN(autoShotLabel, "Content", "the auto-fire button has no label");
  autoShotLabel->gameObject()->rectTransform()->SetAnchoredPosition({14, 0});
  // The mark sits on the button's left edge, which is why the caption was moved 14 units to the
  // right. The group receives the whole object, not just its image.
  GameObject* check = K::Rect(e, "Check", autoShot->transform(), {0, 0.5f}, {22, 0}, {22, 22});
  K::Fill(check, {0.55f, 0.85f, 0.4f, 1});
  group->autoShotCheckImg = check;
}

// The steering pair takes the stick's corner and the pedals overlap fire, crouch and grenade, so
// this group cannot usefully be shown together with the on-foot and weapon groups. Every pedal
// needs both callbacks, or the vehicle would never hear that it was let go.
void Vehicle(Engine& e, Transform* canvas) {
  GameObject* g = K::Stretch(e, "VehicleMobileInput", canvas);
  auto* group = g->AddComponent<Warden::VehicleMobileInput>();
  Transform* t = g->transform();
  Hold(
      e, t, "LEFT", kBottomLeft, {110, 130}, {140, 130}, [group] { group->OnVehicleLeftDown(); },
      [group] { group->OnVehicleLeftUp(); });
  Hold(
      e, t, "RIGHT", kBottomLeft, {270, 130}, {140, 130}, [group] { group->OnVehicleRightDown(); },
      [group] { group->OnVehicleRightUp(); });
  Hold(
      e, t, "GAS", kBottomRight, {-120, 240}, {150, 140}, [group] { group->OnVehicleFwdDown(); },
      [group] { group->OnVehicleFwdUp(); });
  Hold(
      e, t, "REV", kBottomRight, {-120, 80}, {150, 100}, [group] { group->OnVehicleBwdDown(); },
      [group] { group->OnVehicleBwdUp(); });
  Hold(
      e, t, "BRAKE", kBottomRight, {-290, 120}, {140, 130}, [group] { group->OnBrakeDown(); },
      [group] { group->OnBrakeUp(); });
}

// Get in and get out share one spot left of the grenade, free both on foot and at the wheel, as
// only one of them shows at a time.
void VehicleButtons(Engine& e, Transform* canvas) {
  GameObject* g = K::Stretch(e, "VehicleDetection", canvas);
  auto* detection = g->AddComponent<Warden::VehicleDetection>();
  // Both buttons run the same handler, so the detection component has to tell getting in from
  // getting out by its own state.
  const auto use = [detection] { detection->OnUseVehicleClick(); };
  detection->getInVehichleUI =
      K::Button(e, g->transform(), "GET IN", kBottomRight, {-445, 175}, {150, 80}, use, {0.15f, 0.35f, 0.2f, 0.9f});
  detection->getOutVehicleUI =
      K::Button(e, g->transform(), "GET OUT", kBottomRight, {-445, 175}, {150, 80}, use, {0.4f, 0.2f, 0.12f, 0.9f});
}

}  // namespace

// The pad's left edge is at 40% of the width. On a 4:3 canvas, 960 units wide, that is 384, still
// clear of the steering buttons, which end near 340.
void TouchControls::BuildLookPad(Engine& e, Transform* canvas) {
  GameObject* g = K::Stretch(e, "PermanentMobileInput", canvas);
  auto* group = g->AddComponent<Warden::PermanentMobileInput>();
  GameObject* pad = K::Stretch(e, "LookPad", g->transform());
  pad->rectTransform()->SetAnchorMin({0.4f, 0});
  // The fill is fully clear: the pad needs a surface for touches but must not tint the view.
  K::Fill(pad, Color::Clear(), true);
  auto* look = pad->AddComponent<Warden::Touchpad>();
  look->_saveData = true;  // the pause panel's sensitivity sliders
  group->touchpads.emplace_back(look);
  // Pause is anchored at half the width, inside the pad's area, and is added after the pad as a
  // later sibling.
  Tap(e, g->transform(), "II", {0.5f, 1}, {0, -45}, {90, 60}, [group] { group->OnPauseGameClick(); });
}

// The look pad is not part of this call; a canvas that needs it must call BuildLookPad as well.
void TouchControls::Build(Engine& e, Transform* canvas) {
  OnFoot(e, canvas);
  Weapon(e, canvas);
  Vehicle(e, canvas);
  VehicleButtons(e, canvas);
}

}  // namespace content
