/*
 * Drives the tween system by hand with fixed time steps and compares values, callback order and
 * the number of live tweens. A tween reads its start through a getter, writes through a setter and
 * is steered through a light handle; sequences put tweens, pauses and callbacks on one timeline
 * and own what joins them. Most tests step the system directly, while those about time scale and
 * destroyed objects run whole engine frames. Linear easing is set where a value is computed from
 * elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// `tweens` refers to a service of `engine`, so the engine has to be declared first.
struct Tweens : ::testing::Test {
  Engine engine;
  TweenSystem& tweens = engine.GetService<TweenSystem>();
  float value = 0;
  std::vector<std::string> events;

  Tween FloatTo(float end, float duration) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
  }
  // Records the order of completion and kill callbacks under `name`.
  template <class H>
  H& Record(H& handle, const std::string& name) {
    handle.OnComplete([this, name] { events.push_back(name + " complete"); });
    handle.OnKill([this, name] { events.push_back(name + " kill"); });
    return handle;
  }
  // A negative `unscaled` means the same step for scaled and unscaled time.
  void Step(int frames, float dt, float unscaled = -1) {
    for (int i = 0; i < frames; ++i) tweens.Update(dt, unscaled < 0 ? dt : unscaled);
  }
};

}  // namespace

TEST_F(Tweens, FloatTweenReachesItsEndThenCompletesAndDiesOnce) {
  Tween t = FloatTo(10, 1);
  Record(t, "t");
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsPlaying());
  // 1.25 s in total overshoots the one-second tween; the value stops at its end instead of running
  // on to 12.5.
  Step(1, 1.0f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
  // Further steps must not run the callbacks again.
  Step(3, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"t complete", "t kill"}));
  EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
  FloatTo(10, 1).SetDelay(0.5f);
  Step(1, 0.4f);
  EXPECT_FLOAT_EQ(value, 0) << "untouched during the delay";
  value = 6;
  Step(1, 0.35f);  // 0.25 s into the tween, from 6
  // 0.4 + 0.35 − 0.5 = 0.25 s have been played: 6 + (10 − 6) · 0.25 = 7. A start read at creation
  // would give 2.5.
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(Tweens, DefaultEaseComesFromTheSettings) {
  TweenSettings settings;
  settings.DefaultEase = Ease::InQuad;
  // Configured before the tween is made, and the tween sets no ease itself: InQuad at 0.5 is 0.25.
  tweens.Configure(settings);
  tweens.To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Tweens, TimeIndependentTweensPlayAtTimeScaleZero) {
  float free = 0;
  tweens.To([&] { return free; }, [&](float v) { free = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  FloatTo(1, 1);
  // Scaled time stands still from here, while five frames of 0.1 s still bring the unscaled tween
  // to 0.5.
  engine.GetTime().SetTimeScale(0);
  for (int i = 0; i < 5; ++i) engine.Frame(0.1f);
  EXPECT_NEAR(free, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(value, 0) << "scaled tween frozen";
}

TEST_F(Tweens, EndlessLoopsRestartOrYoyo) {
  Tween restart = FloatTo(10, 1).SetLoops(-1);
  float yoyo = 0;
  tweens.To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Step(10, 0.25f);  // 2.5 loops
  // Halfway through the third loop both kinds climb, so they agree; they part in the fourth, which
  // the yoyo plays from 10 down.
  EXPECT_NEAR(value, 5, 1e-4f);
  EXPECT_NEAR(yoyo, 5, 1e-4f);
  Step(1, 0.25f);  // 2.75: restart climbs again, yoyo is in a forward loop
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  EXPECT_NEAR(yoyo, 7.5f, 1e-4f);
  Step(2, 0.25f);  // 3.25: yoyo now plays backwards
  EXPECT_NEAR(yoyo, 7.5f, 1e-4f);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
  EXPECT_TRUE(restart.IsActive()) << "endless never completes";
}

TEST_F(Tweens, FiniteYoyoEndsWhereItStarted) {
  FloatTo(4, 1).SetLoops(2, LoopType::Yoyo);
  // Half a second into the way back: 4 · 0.5 = 2. The second loop then ends at the start value,
  // not at 4.
  Step(1, 1.5f);
  EXPECT_FLOAT_EQ(value, 2);
  Step(1, 1);
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(Tweens, KillWithCompletionSetsEndValuesAndRunsCallbacksInOrder) {
  Tween done = FloatTo(10, 2);
  Record(done, "done");
  float endless = 0;
  Tween loop = tweens.To([&] { return endless; }, [&](float v) { endless = v; }, 8, 1)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo);
  float other = 0;
  Tween stopped = tweens.To([&] { return other; }, [&](float v) { other = v; }, 10, 2).SetEase(Ease::Linear);
  Record(stopped, "stopped");
  Step(1, 1.25f);  // the endless yoyo is playing backwards in its second loop
  // Completion jumps to the end value and runs the complete callback before the kill callback.
  done.Kill(true);
  EXPECT_FLOAT_EQ(value, 10);
  loop.Kill(true);
  EXPECT_FLOAT_EQ(endless, 8) << "completing an endless yoyo ends on its end value";
  stopped.Kill();
  // 10 · 1.25 / 2 = 6.25, where the last update left it.
  EXPECT_FLOAT_EQ(other, 6.25f) << "killing without completion leaves the value where it was";
  stopped.Kill(true);  // a second kill does nothing
  // A plain kill reports no completion, and the second kill of the same handle adds no event.
  EXPECT_EQ(events, (std::vector<std::string>{"done complete", "done kill", "stopped kill"}));
  EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(Tweens, VectorColourAndRotationChannels) {
  Vector3 position(0);
  Color colour = Color::Black();
  Quaternion rotation = Mathf::Identity();
  tweens.To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(2, 4, 6), 1).SetEase(Ease::Linear);
  // The alpha moves with the other channels: from 1 to 0, it passes 0.5 as they do.
  tweens.To([&] { return colour; }, [&](Color c) { colour = c; }, Color(1, 1, 1, 0), 1).SetEase(Ease::Linear);
  // 270° to the right is 90° to the left: the short way passes 45° left.
  tweens.To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Mathf::Euler(0, 270, 0), 1)
      .SetEase(Ease::Linear);
  Step(1, 0.5f);
  EXPECT_EQ(position, Vector3(1, 2, 3));
  EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_NEAR(Mathf::Angle(rotation, Mathf::Euler(0, -45, 0)), 0, 0.01f);
}

TEST_F(Tweens, IdsAndTargetsSelectWhatToPausePlayAndKill) {
  GameObject* a = engine.CreateGameObject("a");
  GameObject* b = engine.CreateGameObject("b");
  float x = 0, y = 0, z = 0;
  // Three ways to be found: a string id with target a, a number with target b, and target b
  // without an id.
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 1, 1).SetId("walk").SetTarget(a);
  tweens.To([&] { return y; }, [&](float v) { y = v; }, 1, 1).SetId(7).SetTarget(b);
  tweens.To([&] { return z; }, [&](float v) { z = v; }, 1, 1).SetTarget(b);

  EXPECT_EQ(tweens.Pause("walk"), 1);
  EXPECT_EQ(tweens.Pause(TweenId("7")), 0) << "a string id never matches an int id";
  EXPECT_EQ(tweens.Pause("nobody"), 0);
  EXPECT_TRUE(tweens.IsTweening("walk"));
  // With `true`, a paused tween does not count as tweening, though it is still alive.
  EXPECT_FALSE(tweens.IsTweening("walk", true));
  Step(1, 0.1f);
  EXPECT_EQ(x, 0);
  EXPECT_GT(y, 0);

  // Matches both tweens of b, with or without an id.
  EXPECT_EQ(tweens.PauseTarget(b), 2);
  EXPECT_EQ(tweens.Play("walk"), 1);
  const float yPaused = y;
  Step(1, 0.1f);
  EXPECT_GT(x, 0);
  EXPECT_EQ(y, yPaused);

  // Two of the three are paused already, yet the result is 3: it counts the tweens matched, not
  // those whose state changes.
  EXPECT_EQ(tweens.PauseAll(), 3);
  EXPECT_EQ(tweens.PlayAll(), 3);
  // Killed with completion, so y jumps to its end value; one tween of b is left for KillTarget and
  // one of a for KillAll.
  EXPECT_EQ(tweens.Kill(7, true), 1);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(tweens.KillTarget(b), 1);
  EXPECT_EQ(tweens.KillAll(), 1);
  EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(Tweens, DestroyedTargetKillsTheTweenQuietly) {
  GameObject* object = engine.CreateGameObject("doomed");
  Transform* t = object->transform();
  // The getter and setter hold a bare pointer to the transform, so the target is what ends the
  // tween when the object is destroyed.
  Tween tween =
      tweens.To([t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, Vector3(5), 1).SetTarget(t);
  Record(tween, "t");
  Sequence sequence = tweens.NewSequence();
  sequence.Append(
      tweens.To([t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, Vector3(2), 1).SetTarget(t));
  // Here the target is the game object itself, above it was the transform; destroying the object
  // has to end both kinds.
  sequence.SetTarget(object);
  Record(sequence, "s");
  engine.Frame(0.1f);
  engine.DestroyImmediate(object);
  engine.Frame(0.1f);  // the setters would write to freed memory if they still ran
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  // Not even the kill callbacks run, since they might touch the destroyed object.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(Tweens, SequencePlaysElementsInOrderWithIntervalsAndCallbacks) {
  float second = 0;
  Sequence s = tweens.NewSequence();
  s.Append(FloatTo(1, 1))
      .AppendCallback([&] { events.push_back("after first at " + std::to_string(value)); })
      .AppendInterval(0.5f)
      .Append(tweens.To([&] { return second; }, [&](float v) { second = v; }, 2, 1).SetEase(Ease::Linear))
      .PrependCallback([&] { events.push_back("start"); });
  Record(s, "s");
  // The tween takes 0..1, the interval 1..1.5 and the second tween 1.5..2.5; callbacks take no
  // time. The prepended one moves to time 0, though it was added last.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(second, 0) << "the second tween waits its turn";
  Step(2, 0.5f);  // 1.5: inside the interval
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(second, 0);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(second, 1);
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(second, 2);
  // The callback at 1 s reads 1.000000, so the first tween has written its end value before the
  // callback runs.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "after first at 1.000000", "s complete", "s kill"}));
  EXPECT_EQ(tweens.ActiveSequenceCount(), 0);
  EXPECT_EQ(tweens.ActiveTweenCount(), 0) << "its tweens die with it";
}

TEST_F(Tweens, NestedSequencesAndEndlessRestartingSequences) {
  Sequence inner = tweens.NewSequence();
  inner.AppendInterval(0.5f).AppendCallback([&] { events.push_back("inner"); });
  Sequence outer = tweens.NewSequence();
  // One round is 1.5 s: the inner sequence fills 0..0.5 and the tween 0.5..1.5.
  outer.Append(inner).Append(FloatTo(1, 1)).SetLoops(-1);
  Step(1, 0.75f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  Step(1, 0.7f);
  EXPECT_FLOAT_EQ(value, 0.95f);
  // 1.75 s in total, so the second round is still inside the inner sequence and the tween has been
  // wound back to 0.
  Step(1, 0.3f);  // 0.25 into the second loop: the tween is back at its start
  EXPECT_FLOAT_EQ(value, 0);
  // 2.25 s in total is 0.75 into the second round: the inner callback has run again and the tween
  // is a quarter through.
  Step(1, 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner"}));
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(outer.IsActive());
}

TEST_F(Tweens, CompletingASequenceRunsTheCallbacksItSkips) {
  Sequence s = tweens.NewSequence();
  s.Append(FloatTo(3, 1)).AppendCallback([&] { events.push_back("end"); });
  Step(1, 0.1f);
  // Killed at 0.1 s of 1: completion carries the tween to its end and also runs the callback that
  // was still ahead.
  s.Kill(true);
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(Tweens, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
  Tween victim = FloatTo(100, 10);
  Record(victim, "victim");
  float spawned = 0;
  tweens.To([] { return 0.0f; }, [](float) {}, 1, 0.1f).OnComplete([&] {
    // Killing another tween and adding hundreds from inside the update must not disturb the walk
    // over those alive.
    victim.Kill();
    for (int i = 0; i < 600; ++i) tweens.To([] { return 0.0f; }, [](float) {}, 1, 1);  // past the capacity
    tweens.To([&] { return spawned; }, [&](float v) { spawned = v; }, 1, 1).SetEase(Ease::Linear);
  });
  Sequence self = tweens.NewSequence();
  // The sequence kills itself from its first callback, so the interval and the later callback must
  // not be played.
  self.AppendCallback([&] { self.Kill(); }).AppendInterval(1).AppendCallback([&] { events.push_back("never"); });
  LogCapture log;
  Step(1, 0.1f);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(spawned, 0) << "tweens made during an update start with the next one";
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(spawned, 0.5f);
  // The 600 fillers and the one that moves `spawned`; the victim and the tween that made them are
  // gone.
  EXPECT_EQ(tweens.ActiveTweenCount(), 601);
  EXPECT_EQ(events, (std::vector<std::string>{"victim kill"}));
  // The limit is passed by about a hundred tweens, but the warning comes once.
  EXPECT_EQ(log.Count("More than 500 tweens alive at once: the pool grows past its capacity"), 1);
  tweens.KillAll();
  EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(Tweens, GrowthWarningCanBeSilenced) {
  TweenSettings settings;
  settings.TweenCapacity = 1;
  settings.LogWarnings = false;
  tweens.Configure(settings);
  LogCapture log;
  // Far past the capacity of 1; the pool still grows, just without a message.
  for (int i = 0; i < 1000; ++i) FloatTo(1, 1);
  EXPECT_EQ(log.Entries().size(), 0u);
  Step(1, 1);
  EXPECT_EQ(value, 1);
}

TEST_F(Tweens, MisuseIsLoggedAndIgnored) {
  LogCapture log;
  Tween tween = FloatTo(1, 1);
  Sequence a = tweens.NewSequence();
  Sequence b = tweens.NewSequence();
  a.Append(tween);
  // The tween stays with `a`, and `b` goes on without it.
  b.Append(tween);
  EXPECT_EQ(log.Count("A tween that already belongs to a sequence cannot join another"), 1);
  b.Append(b);
  // A default-made handle refers to no tween, so there is nothing to append.
  a.Append(Tween());
  tween.Kill();
  EXPECT_TRUE(tween.IsActive()) << "a sequence's tween dies with its sequence only";
  // This step starts the sequence, after which its timeline is closed to new elements.
  Step(1, 0.5f);
  a.AppendInterval(1);
  EXPECT_EQ(log.Count("A sequence takes no new elements once it has started playing"), 1);
  FloatTo(1, -2);
  // The joined tween, the self-append, the null handle, the kill inside a sequence, the late
  // interval and the negative duration make six.
  EXPECT_EQ(log.Count(LogLevel::Error), 6);
  EXPECT_TRUE(log.Contains("A sequence cannot contain itself"));
  EXPECT_TRUE(log.Contains("is not a non-negative number"));
  Tween().Kill();  // null handles are harmless
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(Tweens, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  Tween old = FloatTo(1, 1);
  old.Kill();
  Tween reused = FloatTo(5, 1);
  // Without a reused slot the checks below would prove nothing.
  ASSERT_EQ(old.Slot().Index, reused.Slot().Index) << "the freed slot is handed out again";
  old.Pause();
  // Had this reached the new tween, it would have been completed at 5; halfway through it must
  // read 2.5.
  old.Kill(true);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(reused.IsPlaying());
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
}
