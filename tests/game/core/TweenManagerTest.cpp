#include "game/core/TweenManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

TEST(TweenManager, ConfiguresTheLibraryAndPausesEverythingWhileInBackground) {
  Engine engine;
  Corvid::TweenManager::Initialize(engine);
  TweenSystem& tweens = engine.GetService<TweenSystem>();
  EXPECT_EQ(tweens.Settings().TweenCapacity, 500);
  EXPECT_EQ(tweens.Settings().SequenceCapacity, 100);
  EXPECT_EQ(tweens.Settings().DefaultEase, Ease::Linear);

  float a = 0, b = 0;
  tweens.To([&] { return a; }, [&](float v) { a = v; }, 1, 1);
  tweens.To([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetUpdate(true);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f) << "linear by default";
  Corvid::TweenManager::OnApplicationPaused(engine);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f) << "time-independent tweens pause too";
  Corvid::TweenManager::OnApplicationResumed(engine);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}
