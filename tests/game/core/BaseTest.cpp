/*
 * Exercises the shared behaviour base on one scene object and one UI object: position, rotation,
 * scale and colour access, tweens, the sequences that own them, and delayed actions. UI objects
 * move by anchored position and their sequences keep playing at time scale 0, while scene objects
 * use the transform and freeze. A sequence stays in its owner's list until it finishes, is killed,
 * or the owner is disabled. Tests advance time by stepping frames, 0.1 s each by default, so the
 * expected values can be counted in frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Base.h"
#include "game/core/DelayRoutine.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Corvid::Base;

namespace {

struct Host : Base {
  std::function<void()> nextUpdate;  // runs once, inside the next frame's Update
  void Update() override {
    // The slot is emptied before the call, so the callback runs once and may queue another one
    // without losing it.
    if (auto f = std::exchange(nextUpdate, nullptr)) f();
  }
};

struct BaseFixture : ::testing::Test {
  Engine engine;
  // The two hosts are declared after engine because Make creates their objects in it during
  // construction.
  Host* scene = Make("scene", false);
  Host* ui = Make("ui", true);

  Host* Make(const std::string& name, bool isUi) {
    GameObject* g = engine.CreateGameObject(name, isUi);
    if (isUi) g->Layer = LayerMask::NameToLayer("UI");
    return g->AddComponent<Host>();
  }
  void Frames(int n, float dt = 0.1f) { engine::test::StepFrames(engine, n, dt); }
};

}  // namespace

TEST_F(BaseFixture, UiFormsUseTheAnchoredPositionAndZFormsTheTransform) {
  RectTransform* rect = ui->gameObject()->rectTransform();
  ui->SetPosition(Vector3(10, 20, 30));
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
  // On UI the position reads back with z as 0 although 30 was passed. Depth has its own accessors,
  // which act on the world z.
  EXPECT_EQ(ui->GetPosition(), Vector3(10, 20, 0));
  ui->SetLocalPositionY(5);
  ui->SetPositionZ(7);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 5));
  EXPECT_FLOAT_EQ(ui->GetPositionZ(), 7);
  EXPECT_FLOAT_EQ(rect->Position().z, 7);

  scene->transform()->SetPosition(Vector3(1, 2, 3));
  scene->SetPositionX(9);
  EXPECT_EQ(scene->GetPosition(), Vector3(9, 2, 3));
  scene->SetRotationY(90);
  scene->SetRotationX(10);
  EXPECT_NEAR(scene->GetRotationY(), 90, 1e-3f) << "one axis keeps the others";
  EXPECT_NEAR(scene->GetRotationX(), 10, 1e-3f);
  scene->SetScale(1, 2, 3);
  scene->SetScaleZ(4);
  EXPECT_EQ(scene->GetScale(), Vector3(1, 2, 4));
}

TEST_F(BaseFixture, MoveXOnUiChangesAnchoredXAndMoveZItsWorldZ) {
  RectTransform* rect = ui->gameObject()->rectTransform();
  rect->SetAnchoredPosition(Vector2(0, 3));
  ui->MoveX(50, 1);
  ui->MoveZ(-4, 1);
  // Eleven frames are one more than the 1 s tweens need, so rounding in the summed time cannot
  // leave them short of the end.
  Frames(11);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(50, 3));
  EXPECT_FLOAT_EQ(rect->Position().z, -4);
}

TEST_F(BaseFixture, ScaleWithOneFloatScalesEveryAxis) {
  scene->Scale(2, 0.5f);
  Frames(6);
  EXPECT_EQ(scene->GetScale(), Vector3(2, 2, 2));
}

TEST_F(BaseFixture, RotateXKeepsTheOtherAnglesAndRotateTakesTheShortWay) {
  scene->SetRotation(Vector3(0, 30, 0));
  scene->RotateX(40, 1);
  Frames(11);
  EXPECT_NEAR(scene->GetRotationX(), 40, 1e-3f);
  EXPECT_NEAR(scene->GetRotationY(), 30, 1e-3f);

  Host* other = Make("other", false);
  // From 0° to 300° the short way is −60°, so half way is −30°, which reads back as 330°.
  other->Rotate(Mathf::Euler(0, 300, 0), 1).SetEase(Ease::Linear);
  Frames(5);  // half way along the 60° to the left
  EXPECT_NEAR(other->GetRotationY(), 330, 0.05f);
}

TEST_F(BaseFixture, UiSequenceKeepsPlayingAtTimeScaleZeroOthersFreeze) {
  // Both moves cover 10 units in 1 s at a constant rate, so five frames bring the UI one to 5
  // while the scene one has not left 0.
  ui->Sequence(ui->MoveX(10, 1).SetEase(Ease::Linear));
  scene->Sequence(scene->MoveX(10, 1).SetEase(Ease::Linear));
  engine.GetTime().SetTimeScale(0);
  Frames(5);
  EXPECT_NEAR(ui->GetPositionX(), 5, 1e-4f);
  EXPECT_EQ(scene->GetPositionX(), 0);
  EXPECT_TRUE(scene->IsAnySequenceRunning());
}

TEST_F(BaseFixture, SequencesLeaveTheListWhenTheyFinishOrAreKilledById) {
  // The id is set on the sequence that Sequence returns, after it has joined the list. Ids are
  // strings here and integers in the pause test.
  scene->Sequence(scene->MoveX(1, 1)).SetId("walk");
  scene->Sequence(scene->ScaleX(3, 1)).SetId("grow");
  scene->Sequence(scene->Delay(0.2f));
  ASSERT_EQ(scene->sequences.size(), 3u);
  EXPECT_TRUE(scene->ContainsSequence("walk"));

  scene->KillSequence("walk");
  EXPECT_FALSE(scene->ContainsSequence("walk"));
  EXPECT_EQ(scene->sequences.size(), 2u);
  // An unknown id changes nothing; the size falls from 2 to 1 because of the next call alone.
  scene->KillSequence("nobody");
  scene->KillSequence("grow", true);
  EXPECT_EQ(scene->GetScaleX(), 3) << "completing jumps to the end";
  EXPECT_EQ(scene->sequences.size(), 1u);

  // Three frames take 0.3 s, past the 0.2 s delay, so the last sequence leaves the list without
  // being killed.
  Frames(3);
  EXPECT_FALSE(scene->IsAnySequenceRunning()) << "the delay finished by itself";
  EXPECT_LT(scene->GetPositionX(), 0.001f) << "the killed move stopped where it was";
}

TEST_F(BaseFixture, PauseAndResumeById) {
  scene->Sequence(scene->MoveX(1, 1).SetEase(Ease::Linear)).SetId(1);
  scene->Sequence(scene->MoveY(1, 1).SetEase(Ease::Linear)).SetId(2);
  scene->PauseSequence(1);
  Frames(2);
  EXPECT_EQ(scene->GetPositionX(), 0);
  EXPECT_NEAR(scene->GetPositionY(), 0.2f, 1e-4f);
  // Both sequences stop here and only the first is resumed, so x moves from 0 to 0.2 while y holds
  // the 0.2 it had reached.
  scene->PauseSequences();
  scene->ResumeSequence(1);
  Frames(2);
  EXPECT_NEAR(scene->GetPositionX(), 0.2f, 1e-4f);
  EXPECT_NEAR(scene->GetPositionY(), 0.2f, 1e-4f);
  scene->ResumeSequences();
  Frames(1);
  EXPECT_NEAR(scene->GetPositionY(), 0.3f, 1e-4f);
}

TEST_F(BaseFixture, DelayAndOnFinishChainInsideASequence) {
  std::vector<std::string> marks;
  // The steps run one after another: the delay ends at 0.5 s and the move at 0.7 s. The checks
  // fall at 0.1, 0.5 and 0.8 s, so x is still 0 at the second and the closing callback has run by
  // the third.
  scene->Sequence(scene->OnFinish([&] { marks.push_back("begin"); }), scene->Delay(0.5f), scene->MoveX(1, 0.2f),
                  scene->OnFinish([&] { marks.push_back("x=" + std::to_string(scene->GetPositionX())); }));
  EXPECT_EQ(scene->sequences.size(), 1u) << "the building blocks are not owned by themselves";
  Frames(1);
  EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
  Frames(4);
  EXPECT_EQ(scene->GetPositionX(), 0) << "still inside the delay";
  Frames(3);
  EXPECT_EQ(marks, (std::vector<std::string>{"begin", "x=1.000000"}));
  EXPECT_FALSE(scene->IsAnySequenceRunning());
}

TEST_F(BaseFixture, DisablingKillsSequencesWithoutCompleting) {
  scene->Sequence(scene->MoveX(1, 1).SetEase(Ease::Linear));
  Frames(3);
  scene->SetEnabled(false);
  EXPECT_FALSE(scene->IsAnySequenceRunning());
  // Ten more frames would have carried the move to 1 had the sequence survived; x stays at the 0.3
  // it had reached when disabled.
  Frames(10);
  EXPECT_NEAR(scene->GetPositionX(), 0.3f, 1e-4f);
}

TEST_F(BaseFixture, DestroyingTheOwnerMidSequenceIsQuiet) {
  GameObject* object = scene->gameObject();
  scene->Sequence(scene->MoveX(1, 1), scene->OnFinish([] { FAIL() << "never reached"; }));
  ui->Sequence(ui->Scale(2, 1));
  Frames(2);
  engine.Destroy(object);
  // With the first two, 22 frames pass, which is more than either 1 s sequence needs. The UI
  // sequence ends normally and the other goes with its owner, so no active sequence may remain.
  Frames(20);
  EXPECT_EQ(engine.GetService<TweenSystem>().ActiveSequenceCount(), 0);
}

TEST_F(BaseFixture, ColourActsOnTheImageElseTheTextAndFailsWithNeither) {
  auto* text = ui->gameObject()->AddComponent<Text>();
  auto* image = ui->gameObject()->AddComponent<Image>();
  text->SetColor(Color::Black());
  // The image is coloured although the text was added first, so the order of the components does
  // not decide.
  ui->SetColor(Color::Red());
  EXPECT_EQ(text->GetColor(), Color::Black()) << "the image comes first";
  ui->Fade(0, 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(ui->GetFade(), 0.5f, 1e-4f);
  // A fade changes alpha only, so the red channel is still full.
  EXPECT_EQ(image->GetColor().r, 1);
  Frames(6);
  ui->Color(Color::Green(), 0.1f);
  Frames(2);
  EXPECT_EQ(ui->GetColor(), Color::Green());
  Host* label = Make("label", true);
  label->gameObject()->AddComponent<Text>();
  label->Fade(0.25f, 0);
  Frames(1);
  EXPECT_EQ(label->GetFade(), 0.25f) << "no image: the text";

  LogCapture log;
  // Fade, SetColor and GetFade together log the 3 errors counted below. The failed calls still
  // return usable values: an inactive tween and 0.
  const Tween none = scene->Fade(0, 1);
  EXPECT_FALSE(none.IsActive());
  scene->SetColor(Color::Red());
  EXPECT_EQ(scene->GetFade(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Count("Fade is not implemented for \"scene\": it has neither an image nor a text"), 1);
}

TEST_F(BaseFixture, DelayActionRunsNextFrameAtTheEarliestAndWaitsOnScaledTime) {
  int scaledZero = 0, frozen = 0, real = 0;
  scene->nextUpdate = [&] {
    scene->DelayAction(0, [&] { ++scaledZero; });
    EXPECT_EQ(scaledZero, 0) << "never in the frame it starts";
  };
  // The zero-second delay starts in this frame's Update and runs in the next frame; the three
  // frames after that show that it does not repeat.
  Frames(1);
  EXPECT_EQ(scaledZero, 0);
  Frames(1);
  EXPECT_EQ(scaledZero, 1);
  Frames(3);
  EXPECT_EQ(scaledZero, 1) << "once";

  engine.GetTime().SetTimeScale(0);
  scene->nextUpdate = [&] {
    scene->DelayAction(0, [&] { ++frozen; });
    scene->DelayAction(
        0.25f, [&] { ++real; }, true);
  };
  Frames(3);  // 0.1 and 0.2 of the 0.25 real seconds counted
  EXPECT_EQ(real, 0);
  Frames(1);
  EXPECT_EQ(real, 1);
  // The wait ends only once its count is below 0. With no scaled time passing the count stays at
  // 0, so even a zero-second delay lasts as long as the freeze.
  Frames(20);
  EXPECT_EQ(frozen, 0) << "scaled time does not pass at time scale 0";
  engine.GetTime().SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(frozen, 0) << "the first scaled frame only takes the count below 0";
  Frames(1);
  EXPECT_EQ(frozen, 1);
}

TEST_F(BaseFixture, DelayRoutineRunsOnAnotherBehaviourAndStopsWithIt) {
  // The actions add 1, 10 and 100, so the total tells which of them ran: 1 means that only the
  // first did.
  int ran = 0;
  Corvid::DelayRoutine::StartOn(
      *ui, 0.15f, [&] { ++ran; }, false);
  RoutineHandle stopped = Corvid::DelayRoutine::StartOn(
      *ui, 0.15f, [&] { ran += 10; }, false);
  ui->StopRoutine(stopped);
  // Three frames take 0.3 s, twice the 0.15 s delay, so the stopped routine would have added its
  // 10 by now.
  Frames(3);
  EXPECT_EQ(ran, 1);
  scene->DelayAction(0.1f, [&] { ran += 100; });
  scene->Deactivate();
  Frames(5);
  EXPECT_EQ(ran, 1) << "deactivating stops its routines";
  scene->Activate();
  EXPECT_TRUE(scene->gameObject()->ActiveSelf());
}
