/*
 * Feeds presses, moves and lifts, each with a finger id, into the event system and checks what
 * comes out of the shared input controller. The base scene has a movement stick in the on-foot
 * group and look pads in the permanent group; a derived scene adds the weapon and vehicle groups.
 * Start subscribes the groups and shows those that fit the game state. Stick and pad values reach
 * the controller when a frame runs, so tests step one between a finger's move and the reading,
 * while the vehicle buttons write to it at once.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/input/InputController.h"
#include "game/input/PermanentMobileInput.h"
#include "game/input/PlayerMobileInput.h"
#include "game/input/PlayerWeaponMobileInput.h"
#include "game/input/PointerStay.h"
#include "game/input/Touchpad.h"
#include "game/input/VehicleMobileInput.h"
#include "game/input/VirtualJoystick.h"
#include "game/mission/SaveLoad.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/support/InputReset.h"

namespace touchtest {
namespace {

using namespace hudtest;
using Corvid::Events;
using Warden::InputController;

// A stick 240 wide (half 120, run band 80) at (-400, -150) from the centre, and a look pad
// over the right half, as the touch canvas lays them out.
struct Touch : HudFixture {
  static constexpr Vector2 StickAt{-400, -150};
  Warden::VirtualJoystick* stick = nullptr;
  Warden::PlayerMobileInput* onFoot = nullptr;
  Warden::PermanentMobileInput* permanent = nullptr;
  std::vector<Warden::Touchpad*> pads;

  // The controller's values are static and outlive a test, so they are reset before anything is
  // built. The stick hangs under a group that is still inactive, and so it takes part only once
  // that group is shown.
  Touch() {
    Warden::test::ResetInput();
    permanent = Group<Warden::PermanentMobileInput>("Permanent");
    onFoot = Group<Warden::PlayerMobileInput>("OnFoot");
    GameObject* back = Ui("Stick", StickAt, {240, 240}, onFoot->gameObject());
    back->SetActive(false);  // fields first, then its creation
    Image* background = back->AddComponent<Image>();
    stick = back->AddComponent<Warden::VirtualJoystick>();
    stick->_imgBackground = background;
    stick->_imgJoystick = Picture("Knob", {0, 0}, {90, 90}, back);
    // The knob covers the middle of the stick and would otherwise catch the presses meant for the
    // stick itself.
    stick->_imgJoystick->SetReceivesPointer(false);
    back->SetActive(true);
    onFoot->joystick = stick;
  }
  // Makes a full-screen group and leaves it inactive, for the game events to show.
  template <class T>
  T* Group(const char* name) {
    GameObject* g = Ui(name, {0, 0}, {1280, 720});
    g->SetActive(false);
    return g->AddComponent<T>();
  }
  // The image is fully transparent but still receives the pointer, which is what makes the pad
  // touchable. The order of calls matters, because the permanent group reads its pads in list
  // order.
  Warden::Touchpad* Pad(Vector2 at, Vector2 size) {
    GameObject* g = Ui("Pad", at, size, permanent->gameObject());
    g->SetActive(false);
    g->AddComponent<Image>()->SetColor(Color::Clear());
    auto* pad = g->AddComponent<Warden::Touchpad>();
    g->SetActive(true);
    permanent->touchpads.emplace_back(pad);
    pads.push_back(pad);
    return pad;
  }
  // The elements have to subscribe before the event is sent; the other way round they would miss
  // it and the groups would stay hidden.
  void Start() {
    Ready();
    Events::SceneLoaded.Call();
  }
  Vector2 Look() const { return {InputController::HorizontalRotation(), InputController::VerticalRotation()}; }
};

// Offsets are divided by the half width: 60 / 120 = 0.5. Further out the direction is kept and the
// length cut to 1, so (500, 500) gives the root of 0.5 on both axes. Running needs a finger past
// the top edge and within 80 of the middle: (50, 150) runs, while (100, 150) is as high but too
// far to the side.
TEST_F(Touch, StickValuesStayOnTheUnitCircleAndRunPastTheTopNearTheMiddle) {
  Start();
  const struct {
    Vector2 finger;  // from the stick's centre
    Vector2 values;
    bool run;
  } cases[] = {
      {{60, 0}, {0.5f, 0}, false},
      {{500, 500}, {std::sqrt(0.5f), std::sqrt(0.5f)}, false},
      {{0, 300}, {0, 1}, true},
      {{50, 150}, {50 / std::hypot(50.0f, 150.0f), 150 / std::hypot(50.0f, 150.0f)}, true},
      {{100, 150}, {100 / std::hypot(100.0f, 150.0f), 150 / std::hypot(100.0f, 150.0f)}, false},
      {{0, -300}, {0, -1}, false},
  };
  for (const auto& c : cases) {
    // The press has to land on the stick. From then on the stick follows this finger id, even far
    // outside its own picture.
    Pointers().PointerDown(3, Screen(StickAt));
    Pointers().PointerMove(3, Screen(StickAt + c.finger));  // dragged out from the stick
    EXPECT_NEAR(stick->HorizontalValue, c.values.x, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(stick->VerticalValue, c.values.y, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(std::hypot(stick->HorizontalValue, stick->VerticalValue), std::min(1.0f, glm::length(c.finger) / 120),
                1e-4f);
    EXPECT_EQ(stick->IsRun, c.run) << c.finger.x << "," << c.finger.y;
    // Lifting clears the values, the run flag and the knob's offset at once, with no frame in
    // between.
    Pointers().PointerUp(3, Screen(StickAt + c.finger));
    EXPECT_EQ(stick->HorizontalValue, 0);
    EXPECT_EQ(stick->VerticalValue, 0);
    EXPECT_FALSE(stick->IsRun);
    EXPECT_EQ(stick->_imgJoystick->gameObject()->rectTransform()->AnchoredPosition(), Vector2(0, 0));
  }
}

TEST_F(Touch, TheStickAndALookPadWorkWithTwoFingersAtOnce) {
  Pad({320, 0}, {640, 720});
  Start();
  Pointers().PointerDown(1, Screen(StickAt));
  // 60 of the 120 half width upwards gives a vertical value of 0.5.
  Pointers().PointerMove(1, Screen(StickAt + Vector2(0, 60)));
  Pointers().PointerDown(2, Screen({300, 0}));
  Pointers().PointerMove(2, Screen({310, 4}));
  Frames(1);
  EXPECT_NEAR(InputController::VerticalMovement(), 0.5f, 1e-4f);
  EXPECT_NEAR(Look().x, 2.5f, 1e-4f) << "10 px × 0.01 × 25";
  EXPECT_NEAR(Look().y, 1.0f, 1e-4f);
  // Finger 2 sends nothing before this frame, so the turn it caused earlier must not be applied
  // again. The stick differs: it gives a position, which holds for as long as the finger rests.
  Pointers().PointerMove(1, Screen(StickAt + Vector2(-120, 0)));
  Frames(1);
  EXPECT_NEAR(InputController::HorizontalMovement(), -1, 1e-4f);
  EXPECT_EQ(Look(), Vector2(0, 0)) << "the resting look finger turns only once";
}

TEST_F(Touch, RunButtonForcesFullForwardAndRunWhateverTheStickSays) {
  Start();
  // Sets the stick without a pointer event, pointing down and to the left, so that the run button
  // has a backward value to override.
  stick->ApplyFinger({-60, -60});
  onFoot->OnRunStart();
  Frames(1);
  EXPECT_EQ(InputController::VerticalMovement(), 1);
  EXPECT_TRUE(InputController::IsRun());
  onFoot->OnRunEnd();
  Frames(1);
  // Letting go of the button leaves 0 here, not the backward value the stick was given before the
  // run.
  EXPECT_EQ(InputController::VerticalMovement(), 0);
  EXPECT_FALSE(InputController::IsRun());
}

TEST_F(Touch, APadHandsOutEachAxisOnceAndTurnsLessWhileAiming) {
  Warden::Touchpad* pad = Pad({320, 0}, {640, 720});
  Start();
  Pointers().PointerDown(2, Screen({100, 0}));
  Pointers().PointerMove(2, Screen({110, 4}));
  Frames(1);
  EXPECT_NEAR(Look().x, 2.5f, 1e-4f);
  // Each axis is compared with what it gave last. Here x moves 10 again and yields 0, while y
  // moves 6 after 4 and yields 6 x 0.01 x 25 = 1.5.
  Pointers().PointerMove(2, Screen({120, 10}));  // the same x delta, a new y delta
  Frames(1);
  EXPECT_EQ(Look().x, 0) << "equal to the last value handed out";
  EXPECT_NEAR(Look().y, 1.5f, 1e-4f);
  Pointers().PointerMove(2, Screen({120, 10}));
  Frames(1);
  EXPECT_EQ(Look(), Vector2(0, 0)) << "a zero delta, then nothing new";

  // Aiming replaces the factor 25 by 8, so 10 px give 10 x 0.01 x 8 = 0.8. Once aiming ends, a
  // move of 20 px gives 20 x 0.01 x 25 = 5.
  Events::PlayerAimActivated.Call();
  Pointers().PointerMove(2, Screen({130, 10}));
  Frames(1);
  EXPECT_NEAR(Look().x, 2.5f * 8 / 25, 1e-4f);
  Events::PlayerAimDeactivated.Call();
  Pointers().PointerMove(2, Screen({150, 10}));
  Frames(1);
  EXPECT_NEAR(Look().x, 5, 1e-4f);
  Pointers().PointerUp(2, Screen({150, 10}));
  EXPECT_FALSE(pad->IsPressed());
  Frames(1);
  EXPECT_EQ(Look(), Vector2(0, 0));
}

// The pads cover the left and right halves of the screen, and the left one is first in the list
// because it is made first.
TEST_F(Touch, OnlyTheFirstPressedPadInOrderIsRead) {
  Pad({-320, 0}, {640, 720});
  Pad({320, 0}, {640, 720});
  Start();
  Pointers().PointerDown(1, Screen({-100, 0}));
  Pointers().PointerDown(2, Screen({100, 0}));
  Pointers().PointerMove(2, Screen({120, 0}));
  Frames(1);
  EXPECT_EQ(Look(), Vector2(0, 0)) << "the first pad is pressed and still";
  Pointers().PointerUp(1, Screen({-100, 0}));
  // Only the step from 120 to 150 counts: 30 x 0.01 x 25 = 7.5. The 20 px moved while the first
  // pad was held are not made up for.
  Pointers().PointerMove(2, Screen({150, 0}));
  Frames(1);
  EXPECT_NEAR(Look().x, 7.5f, 1e-4f);
}

TEST_F(Touch, PadsTakeTheSavedSensitivitiesAndCheckTheirImage) {
  Warden::SaveLoad::SetTouchpadSensitivity(40);
  Warden::SaveLoad::SetTouchpadAimingSensitivity(10);
  LogCapture log;
  GameObject* g = Ui("Pad", {0, 0}, {100, 100});
  g->SetActive(false);
  g->AddComponent<Image>()->SetReceivesPointer(false);
  auto* pad = g->AddComponent<Warden::Touchpad>();
  // Set while the object is inactive, because the pad reads the saved values as it wakes. The
  // canvas is active, so SetActive below wakes the pad at once and no Start is needed.
  pad->_saveData = true;
  g->SetActive(true);
  EXPECT_EQ(pad->_sensitivity, 40);
  EXPECT_EQ(pad->_scopeSensitivity, 10);
  EXPECT_EQ(log.Count("Touchpad: UI gameObject raycast value has to be true."), 1);
  GameObject* s = Ui("Stick", {0, 0}, {100, 100});
  s->SetActive(false);
  Image* image = s->AddComponent<Image>();
  image->SetReceivesPointer(false);
  s->AddComponent<Warden::VirtualJoystick>()->_imgBackground = image;
  s->SetActive(true);
  EXPECT_EQ(log.Count("VirtualJoystick (ImgBackground): UI gameObject raycastTarger value has to be true."), 1);
}

// These members are built after the base constructor, so the input has been reset and the other
// two groups exist by then.
struct Groups : Touch {
  Warden::PlayerWeaponMobileInput* weapon = Group<Warden::PlayerWeaponMobileInput>("Weapon");
  Warden::VehicleMobileInput* vehicle = Group<Warden::VehicleMobileInput>("Vehicle");

  // Steps two frames so that pending showing and hiding takes effect, then joins the names of the
  // active groups in a fixed order, which lets a test compare the whole state as one string.
  std::string Shown() {
    Frames(2);
    std::string s;
    for (const Corvid::CanvasElement* e :
         std::initializer_list<const Corvid::CanvasElement*>{permanent, onFoot, weapon, vehicle})
      if (e->gameObject()->ActiveSelf()) s += (s.empty() ? "" : " ") + e->gameObject()->Name;
    return s;
  }
};

TEST_F(Groups, ShowWithTheGameStateAndWeaponButtonsStayHiddenUnarmedOrDriving) {
  Start();
  EXPECT_EQ(Shown(), "Permanent OnFoot Weapon");
  Events::GamePaused.Call();
  EXPECT_EQ(Shown(), "Permanent") << "the pause button stays";
  // The flag is set before the event, because the groups look at the player's state when the event
  // arrives. Changing the flag alone shows or hides nothing.
  player->IsUnarmedMode = true;
  Events::GameResumed.Call();
  EXPECT_EQ(Shown(), "Permanent OnFoot") << "unarmed";
  player->IsUnarmedMode = false;
  Events::PlayerShowWeapon.Call();
  EXPECT_EQ(Shown(), "Permanent OnFoot Weapon");

  player->IsDrivingVehicle = true;
  Events::PlayerGetInVehicle.Call();
  EXPECT_EQ(Shown(), "Permanent Vehicle");
  // Resuming has to bring back the vehicle group rather than the on-foot and weapon ones, so it
  // must take driving into account.
  Events::GamePaused.Call();
  Events::GameResumed.Call();
  EXPECT_EQ(Shown(), "Permanent Vehicle") << "driving";
  player->IsDrivingVehicle = false;
  Events::PlayerGetOutVehicle.Call();
  EXPECT_EQ(Shown(), "Permanent OnFoot Weapon");
  Events::GameVictory.Call();
  EXPECT_EQ(Shown(), "");
}

// Counts fire requests.
struct Fires {
  // Static because the subscribed handler is a plain function with no object behind it. The count
  // survives from test to test, so a test sets it to 0 first.
  static inline int count = 0;
  static void Fire() { ++count; }
};

TEST_F(Groups, HeldFireButtonFiresEveryFrameAndTheAutomaticSwitchIsSaved) {
  GameObject* fire = Ui("Fire", {500, -200}, {160, 160}, weapon->gameObject());
  fire->AddComponent<Image>();
  // Connects the held button to the weapon group by hand; the event fires again in each frame the
  // finger stays down.
  fire->AddComponent<Warden::PointerStay>()->pointerStayEvent.Subscribe(fire, [this] { weapon->OnFireStay(); });
  weapon->autoShotCheckImg = Ui("Check", {0, 0}, {10, 10}, weapon->gameObject());
  Start();
  Fires::count = 0;
  subscriptions.Add(Events::FireRequested, &Fires::Fire);
  Pointers().PointerDown(4, Screen({500, -200}));
  // Five frames held make five requests, and the three frames after the lift add none.
  Frames(5);
  Pointers().PointerUp(4, Screen({500, -200}));
  Frames(3);
  EXPECT_EQ(Fires::count, 5);

  EXPECT_FALSE(weapon->autoShotCheckImg->ActiveSelf()) << "off by default";
  // The preference store is new for each test, so the switch starts off. One call turns the check
  // mark on and also stores the choice, which is read back below.
  weapon->OnAutoshootValueChanged();
  EXPECT_TRUE(weapon->autoShotCheckImg->ActiveSelf());
  EXPECT_TRUE(Warden::SaveLoad::IsAutoShoot());
}

TEST_F(Groups, EachControlBelongsToTheFingerThatPressedItUntilThatOneLifts) {
  Pad({320, 0}, {640, 720});
  // Fire lies over the look pad. Its group was made after the pad's and is therefore on top, so a
  // press here goes to fire and not to the pad.
  GameObject* fire = Ui("Fire", {500, -200}, {160, 160}, weapon->gameObject());
  fire->AddComponent<Image>();
  auto* fireButton = fire->AddComponent<Warden::PointerStay>();
  Start();
  // The press alone, 60 above the centre, already gives 0.5; no move is needed.
  Pointers().PointerDown(1, Screen(StickAt + Vector2(0, 60)));  // the left thumb on the stick
  Pointers().PointerDown(2, Screen({300, 0}));                  // the right one on the pad
  Pointers().PointerDown(3, Screen({500, -200}));               // a third finger on fire
  Frames(1);
  // Second fingers landing on each held control, then lifting again.
  Pointers().PointerDown(4, Screen(StickAt + Vector2(-100, 0)));
  // This finger then moves 60 px, which would turn the camera by 60 x 0.01 x 25 = 15 if the pad
  // listened to it.
  Pointers().PointerDown(5, Screen({200, 100}));
  Pointers().PointerDown(6, Screen({520, -180}));
  Pointers().PointerMove(5, Screen({260, 100}));
  Frames(1);
  EXPECT_NEAR(InputController::VerticalMovement(), 0.5f, 1e-4f) << "the stick follows its own thumb";
  EXPECT_EQ(InputController::HorizontalMovement(), 0);
  EXPECT_EQ(Look(), Vector2(0, 0)) << "a second finger on the pad does not turn the camera";
  // The extra fingers lift away from the stick and the fire button, so a control must go by the
  // finger id, not by the place of the lift.
  for (int id : {4, 5, 6}) Pointers().PointerUp(id, Screen({0, 0}));
  Frames(1);
  EXPECT_NEAR(InputController::VerticalMovement(), 0.5f, 1e-4f);
  EXPECT_TRUE(pads[0]->IsPressed());
  EXPECT_TRUE(fireButton->IsPointerStay()) << "fire stays held by the finger that pressed it";
  // The owners lift, anywhere: each control lets go.
  Pointers().PointerMove(2, Screen({310, 0}));
  Frames(1);
  EXPECT_NEAR(Look().x, 2.5f, 1e-4f) << "its own finger still turns the camera";
  // This point lies outside all three controls, yet each must still notice that its own finger has
  // gone.
  for (int id : {1, 2, 3}) Pointers().PointerUp(id, Screen({-600, 300}));
  Frames(1);
  EXPECT_EQ(InputController::VerticalMovement(), 0);
  EXPECT_FALSE(pads[0]->IsPressed());
  EXPECT_FALSE(fireButton->IsPointerStay());
}

// Neither Start nor a frame is needed, as the handlers write straight to the shared input.
TEST_F(Groups, VehicleButtonsDriveTheSharedInput) {
  vehicle->OnVehicleFwdDown();
  vehicle->OnVehicleLeftDown();
  vehicle->OnBrakeDown();
  EXPECT_EQ(InputController::VerticalMovement(), 1);
  EXPECT_EQ(InputController::HorizontalMovement(), -1);
  EXPECT_TRUE(InputController::IsBrakePressed());
  vehicle->OnVehicleFwdUp();
  // Forward has been released just before, so backward alone decides the value: -1.
  vehicle->OnVehicleBwdDown();
  vehicle->OnVehicleLeftUp();
  vehicle->OnBrakeUp();
  EXPECT_EQ(InputController::VerticalMovement(), -1);
  EXPECT_EQ(InputController::HorizontalMovement(), 0);
  EXPECT_FALSE(InputController::IsBrakePressed());
  // Leaves no direction held in the static input when the test ends.
  vehicle->OnVehicleBwdUp();
}

}  // namespace
}  // namespace touchtest
