/*
 * Checks the animator's state machine: when it changes state, how its time runs, and which clip
 * events and callbacks it fires. Each test describes states and transitions on a fresh controller,
 * starts the animator with it, and then sets parameters or plays states by name. Time passes
 * either through whole engine frames, which also run the other components, or by advancing the
 * animator directly when a test needs an exact or very long step. Results are read from the
 * current state's info, from counters in hooks, or from a captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "tests/support/FrameSteps.h"

using namespace engine;
using Mode = AnimatorConditionMode;

namespace {

struct AnimatorFixture : ::testing::Test {
  Engine engine;
  GameObject* figure = engine.CreateGameObject("Soldier");
  Animator* animator = figure->AddComponent<Animator>();
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();

  // Follows the controller member, so a test that replaces the controller also adds its states to
  // the new one.
  AnimatorControllerLayer& Base() { return controller->BaseLayer(); }
  // Called once the states are in place. The animator then begins in the first state that was
  // added.
  void Start() { animator->SetController(controller); }
  std::string Current() const { return animator->GetCurrentStateInfo().Name; }
  void Frames(int n, float dt = 1.0f / 60) { test::StepFrames(engine, n, dt); }
};

}  // namespace

TEST_F(AnimatorFixture, TransitionsOnEachConditionKind) {
  struct Case {
    Mode mode;
    AnimatorControllerParameterType type;
    float threshold, failing, passing;
  };
  using T = AnimatorControllerParameterType;
  // The failing value for Greater and Less equals the threshold, so both comparisons must be
  // strict. The bool rows leave the threshold at 0 and use 0 and 1 as false and true.
  const Case cases[] = {
      {Mode::Greater, T::Float, 0.5f, 0.5f, 0.6f},
      {Mode::Less, T::Float, 0.5f, 0.5f, 0.4f},
      {Mode::Equals, T::Int, 2, 3, 2},
      {Mode::NotEqual, T::Int, 2, 2, 5},
      {Mode::If, T::Bool, 0, 0, 1},
      {Mode::IfNot, T::Bool, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // Each case starts over with its own controller on the same animator. Setting it must also
    // bring the animator back to Idle after the last case ended in Run.
    controller = std::make_shared<AnimatorController>();
    if (c.type == T::Float) controller->AddFloat("p");
    if (c.type == T::Int) controller->AddInt("p");
    if (c.type == T::Bool) controller->AddBool("p");
    Base().AddState("Idle", 1, true).AddTransition("Run").When(c.mode, "p", c.threshold);
    Base().AddState("Run", 1, true);
    Start();
    // Uses the setter that matches the parameter's type, since a setter of another type is refused
    // with a warning.
    auto set = [&](float v) {
      if (c.type == T::Float) animator->SetFloat("p", v);
      if (c.type == T::Int) animator->SetInteger("p", static_cast<int>(v));
      if (c.type == T::Bool) animator->SetBool("p", v != 0);
    };
    set(c.failing);
    Frames(3);
    EXPECT_EQ(Current(), "Idle") << static_cast<int>(c.mode);
    set(c.passing);
    // One frame is enough, because a transition without a fade time switches at once.
    Frames(1);
    EXPECT_EQ(Current(), "Run") << static_cast<int>(c.mode);
  }
}

TEST_F(AnimatorFixture, AnyStateTransitionLeavesEveryStateButDoesNotRestartItself) {
  controller->AddBool("Dead");
  controller->AddInt("Pose");
  Base().AddState("Idle", 1, true).AddTransition("Crouch").When(Mode::Equals, "Pose", 1);
  Base().AddState("Crouch", 1, true);
  Base().AddState("Death", 2);
  Base().AddAnyStateTransition("Death").When(Mode::If, "Dead");
  Start();
  animator->SetInteger("Pose", 1);
  Frames(1);
  ASSERT_EQ(Current(), "Crouch");
  animator->SetBool("Dead", true);
  Frames(1);
  EXPECT_EQ(Current(), "Death");
  // 30 frames are 0.5 s of a 2 s clip, a normalised time of about 0.25. Had the transition
  // re-entered its own state each frame, the time would have stayed near 0.
  Frames(30);
  EXPECT_EQ(Current(), "Death");
  EXPECT_GT(animator->GetCurrentStateInfo().NormalizedTime, 0.2f) << "restarted while the condition held";
}

TEST_F(AnimatorFixture, TriggerIsConsumedByOneTransitionAndWaitsUntilThen) {
  controller->AddTrigger("Jump");
  controller->AddBool("Grounded", true);
  // Both conditions must hold in the same frame. The trigger alone neither fires the transition
  // nor gets used up while the figure is off the ground.
  Base().AddState("Idle", 1, true).AddTransition("Jump").When(Mode::If, "Jump").When(Mode::If, "Grounded");
  // The way back waits for the same trigger, so a trigger that outlived the first transition would
  // show at once.
  Base().AddState("Jump", 0.5f).AddTransition("Idle").When(Mode::If, "Jump");
  Start();
  animator->SetBool("Grounded", false);
  animator->SetTrigger("Jump");
  Frames(3);
  EXPECT_EQ(Current(), "Idle");
  animator->SetBool("Grounded", true);
  Frames(1);
  EXPECT_EQ(Current(), "Jump");
  Frames(5);
  EXPECT_EQ(Current(), "Jump") << "the consumed trigger fired a second transition";

  animator->SetTrigger("Jump");
  // A reset takes back a trigger that no transition has used yet.
  animator->ResetTrigger("Jump");
  Frames(2);
  EXPECT_EQ(Current(), "Jump");
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheClipAndComesRoundEachLoop) {
  controller->AddBool("Go");
  Base().AddState("Reload", 1.0f).AddTransition("Aim").AtExitTime(1);
  Base().AddState("Aim", 1.0f, true).AddTransition("Reload").AtExitTime(0.5f).When(Mode::If, "Go");
  Start();
  // 50 frames are 0.83 s, short of the 1 s clip. 12 more pass its end, and the exit time of 1 lets
  // the state go.
  Frames(50);
  EXPECT_EQ(Current(), "Reload");
  Frames(12);
  EXPECT_EQ(Current(), "Aim");
  Frames(45);  // past the first half-way point without the condition
  animator->SetBool("Go", true);
  // Aim is now at about 0.94 of its first loop. The condition holds, but the half-way point was
  // passed before it did, so the state has to stay.
  Frames(10);
  EXPECT_EQ(Current(), "Aim") << "an early exit time only counts when it is crossed";
  // The next 40 frames carry Aim past 1.5, the half-way point of its second loop, where the exit
  // time and the condition finally meet.
  Frames(40);
  EXPECT_EQ(Current(), "Reload");
}

TEST_F(AnimatorFixture, CrossFadeBlendsForItsDurationThenSwitches) {
  controller->AddFloat("Forward");
  Base().AddState("Idle", 1, true).AddTransition("Walk").When(Mode::Greater, "Forward", 0.1f).Over(0.25f);
  Base().AddState("Walk", 1, true);
  Start();
  animator->SetFloat("Forward", 1);
  // The first frame only starts the fade. Until it is over, the old state remains the current one
  // and the new state is reported as the next.
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(animator->GetNextStateInfo().IsName("Walk"));
  Frames(15);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Walk");
  // Walk has been running since the fade began, so after 0.25 s it stands near a quarter of its 1
  // s clip instead of starting again from 0.
  EXPECT_NEAR(animator->GetCurrentStateInfo().NormalizedTime, 0.25f, 0.02f) << "keeps the time it faded in with";
}

TEST_F(AnimatorFixture, ClipEventsFireOncePerPassEvenWhenAFrameStepsOverThem) {
  int steps = 0, strikes = 0;
  Base().AddState("Run", 0.5f, true).AddEvent(0.25f, "Footstep").AddEvent(0.75f, "Footstep");
  Base().AddState("Attack", 1.0f).AddEvent(0.6f, "Strike");
  Start();
  animator->RegisterHook("Footstep", [&] { ++steps; });
  animator->RegisterHook("Strike", [&] { ++strikes; });

  Frames(30);  // 0.5 s: one pass of the run
  EXPECT_EQ(steps, 2);
  // The second pass has reached only 0.05 / 0.5 = 0.1, which is before the first event at 0.25.
  animator->Advance(0.05f);  // a frame that ends exactly on nothing
  EXPECT_EQ(steps, 2);
  // 2 s are four passes of the 0.5 s clip with two events each, so 8 more are added to the 2
  // already counted.
  animator->Advance(2.0f);  // four passes in one step
  EXPECT_EQ(steps, 10);

  animator->Play("Attack");
  engine.Frame(1.0f / 3);  // the engine's longest frame steps from 0 to 0.33
  engine.Frame(1.0f / 3);  // … and over 0.6
  EXPECT_EQ(strikes, 1);
  // A clip that doesn't loop keeps counting time beyond 1, but its event must not come round
  // again.
  Frames(60);
  EXPECT_EQ(strikes, 1) << "a clip that does not loop fires once as its time runs on";
  EXPECT_GT(animator->GetCurrentStateInfo().NormalizedTime, 1.0f);
}

TEST_F(AnimatorFixture, HooksFollowTheirOwnerAndMissingOnesWarnOnce) {
  // No hook is ever registered for Land, so it warns from the first pass on. Footstep has one
  // until its owner is destroyed.
  Base().AddState("Run", 0.5f, true).AddEvent(0.5f, "Footstep").AddEvent(0.1f, "Land");
  Start();
  GameObject* owner = engine.CreateGameObject("Owner");
  int calls = 0;
  animator->RegisterHook(
      "Footstep", [&] { ++calls; }, owner);
  LogCapture log;
  Frames(30);
  EXPECT_EQ(calls, 1);
  engine.Destroy(owner);
  // Two more passes of the clip: Footstep now finds no hook and adds the second warning, while
  // Land, missed once already, stays silent.
  Frames(60);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "one per missing hook name";
  EXPECT_TRUE(log.Contains("'Land'"));
  EXPECT_TRUE(log.Contains("'Soldier'"));
}

TEST_F(AnimatorFixture, HookThatPlaysAnotherStateStopsTheOldClipsEvents) {
  int late = 0;
  Base().AddState("Reload", 1.0f).AddEvent(0.2f, "End").AddEvent(0.4f, "Late");
  Base().AddState("Idle", 1.0f, true);
  Start();
  animator->RegisterHook("End", [&] { animator->Play("Idle"); });
  animator->RegisterHook("Late", [&] { ++late; });
  // A single step covers both events. The hook at 0.2 changes the state in the middle of it, so
  // the event at 0.4 of the clip that was left must be dropped.
  animator->Advance(0.9f);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(late, 0);
}

TEST_F(AnimatorFixture, PlayJumpsAndUnknownNamesWarnOnce) {
  controller->AddFloat("Forward");
  Base().AddState("Idle", 1, true);
  Base().AddState("MenuCompoOut", 0.5f);
  Start();
  // Play takes the layer and the normalised start time. The new state can be read right away,
  // without a frame in between.
  animator->Play("MenuCompoOut", 0, 0.5f);
  EXPECT_EQ(Current(), "MenuCompoOut");
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("MenuCompoOut"));
  EXPECT_EQ(animator->GetCurrentStateInfo().NameHash, Animator::StringToHash("MenuCompoOut"));
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().NormalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().Length, 0.5f);

  LogCapture log;
  animator->Play("Nope");
  animator->Play("Nope");
  animator->SetFloat("Speed", 1);
  animator->SetFloat("Speed", 2);
  animator->SetBool("Forward", true);
  // Five wrong calls give three warnings, since repeats about the same name are left out. The
  // wrong type is refused, so the float keeps its value of 0.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains("'Nope'"));
  EXPECT_TRUE(log.Contains("parameter 'Speed' does not exist"));
  EXPECT_TRUE(log.Contains("'Forward' is not a bool"));
  EXPECT_EQ(Current(), "MenuCompoOut");
  EXPECT_EQ(animator->GetFloat("Forward"), 0.0f);
}

TEST_F(AnimatorFixture, PlaybackRateFollowsSpeedsAndTheClock) {
  controller->AddFloat("RunSpeed", 2);
  AnimatorState& run = Base().AddState("Run", 1, true);
  run.Speed = 0.5f;
  run.SpeedParameter = "RunSpeed";
  Start();
  animator->Speed = 2;
  Frames(15);  // 0.25 s × 2 × 0.5 × 2
  EXPECT_NEAR(animator->GetCurrentStateInfo().NormalizedTime, 0.5f, 1e-3f);

  // Frames still run at a time scale of 0, but the scaled step is zero and the clip stands still.
  engine.GetTime().SetTimeScale(0);
  Frames(15);
  EXPECT_NEAR(animator->GetCurrentStateInfo().NormalizedTime, 0.5f, 1e-3f) << "paused";
  // With unscaled time the same 15 frames add another 0.5, because the speeds still apply. The
  // time reads 1 and not 0, as it isn't wrapped when the clip loops.
  animator->UnscaledTime = true;
  Frames(15);
  EXPECT_NEAR(animator->GetCurrentStateInfo().NormalizedTime, 1.0f, 1e-3f);
}

namespace {

// Writes each engine callback into a journal owned by the test, so the order of calls within a
// frame can be compared as one list.
struct IKRecorder : Behaviour {
  std::vector<std::string>* journal;
  explicit IKRecorder(std::vector<std::string>* j) : journal(j) {}
  void Update() override { journal->push_back("Update"); }
  void OnAnimatorIK(int layer) override { journal->push_back("IK" + std::to_string(layer)); }
  void OnAfterAnimation() override { journal->push_back("After"); }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

}  // namespace

TEST_F(AnimatorFixture, IKPassRunsPerLayerBetweenUpdateAndLateUpdate) {
  std::vector<std::string> journal;
  figure->AddComponent<IKRecorder>(&journal);
  Base().AddState("Idle", 1, true);
  controller->AddLayer("UpperBody", 0.5f).AddState("Aim", 1, true);
  Start();
  Frames(1);
  // The IK callback comes once for each layer, in index order, and the closing callback once for
  // the whole animator. Both fall before LateUpdate, which can therefore read the finished pose.
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "IK0", "IK1", "After", "LateUpdate"}));
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
}

TEST_F(AnimatorFixture, DisabledAnimatorDoesNothing) {
  std::vector<std::string> journal;
  figure->AddComponent<IKRecorder>(&journal);
  int events = 0;
  Base().AddState("Run", 0.25f, true).AddEvent(0.5f, "Footstep");
  Start();
  animator->RegisterHook("Footstep", [&] { ++events; });
  animator->SetEnabled(false);
  Frames(30);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(animator->GetCurrentStateInfo().NormalizedTime, 0.0f);
  // The recorder itself stays enabled. Its IK and closing callbacks are missing because the
  // disabled animator is what brings them about.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "IK0"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "After"), 0);
  animator->SetEnabled(true);
  Frames(30);
  // Time resumes from 0, so 30 frames are two passes of the 0.25 s clip with one footstep each.
  EXPECT_EQ(events, 2);
}

TEST_F(AnimatorFixture, AnimateFunctionsMoveTheObjectAndBlendInCrossFades) {
  // Builds a function that moves x between two points over the clip. It blends from wherever the
  // object already is by the given weight, so states applied one after the other mix correctly in
  // a fade.
  auto slide = [](float from, float to) {
    return [from, to](GameObject& g, float t, float weight) {
      Vector3 p = g.transform()->LocalPosition();
      p.x = Mathf::Lerp(p.x, Mathf::Lerp(from, to, t), weight);
      g.transform()->SetLocalPosition(p);
    };
  };
  Base().AddState("MenuCompoIn", 1).Animate = slide(-100, 0);
  Base().AddState("MenuCompoOut", 1).Animate = slide(0, 100);
  Start();
  animator->Advance(0.5f);
  EXPECT_NEAR(figure->transform()->LocalPosition().x, -50, 1e-3f);
  animator->Advance(0.5f);
  EXPECT_NEAR(figure->transform()->LocalPosition().x, 0, 1e-3f);
  animator->CrossFade("MenuCompoOut", 0.5f);
  // The fade is 0.25 / 0.5 = 0.5 done, so x goes half of the way from the held 0 to 25, which is
  // 12.5.
  animator->Advance(0.25f);  // out at 25, half faded in over the held end of "in"
  EXPECT_NEAR(figure->transform()->LocalPosition().x, 12.5f, 1e-3f);
}
