/*
 * Tests the object that remembers which handlers it added to events and takes exactly those off
 * again, when cleared or when destroyed. It works on the real global events, so each test has to
 * end with no subscriber left. Further tests cover an owner that dies before its subscriptions and
 * a handler that clears its own during a call.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/core/Events.h"
#include "game/core/Subscriptions.h"

using namespace Corvid;

namespace {

struct Listener {
  int calls = 0;
  void OnFire() { ++calls; }
  // Adds the payload, so a call with 2 can be told apart from a shot.
  void OnSwap(int slot) { calls += slot; }
};

// Counts into a variable of the test, which can still be read after the watcher is destroyed.
struct Watcher : engine::Behaviour {
  int* calls = nullptr;
  void OnFire() { ++*calls; }
};

struct SelfRemover {
  Subscriptions subscriptions;
  int calls = 0;
  void OnFire() {
    ++calls;
    subscriptions.Clear();
  }
};

}  // namespace

TEST(Subscriptions, RemoveExactlyWhatTheyAddedWhenClearedOrDestroyed) {
  engine::LogCapture log;  // one handler subscribed twice is reported, and still runs twice
  Listener a, b;
  Events::PlayerFire += Handler(&a, &Listener::OnFire);  // made by hand: must stay
  {
    Subscriptions subscriptions;
    subscriptions.Add(Events::PlayerFire, &a, &Listener::OnFire);
    subscriptions.Add(Events::PlayerFire, &b, &Listener::OnFire);
    subscriptions.Add(Events::SwapWeaponRequested, &b, &Listener::OnSwap);
    EXPECT_EQ(subscriptions.Count(), 3);
    Events::PlayerFire.Call();
    Events::SwapWeaponRequested.Call(2);
    // A runs twice, once for the handler made by hand and once for the added one. B gets 1 from
    // the shot and 2 from the swap.
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 3);
  }
  // Leaving the block removed the three added handlers. Of A's two equal entries one must remain.
  EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 1);
  EXPECT_EQ(Events::SwapWeaponRequested.SubscriberCount(), 0);
  Events::PlayerFire.Call();
  EXPECT_EQ(a.calls, 3);
  EXPECT_EQ(b.calls, 3);
  Events::PlayerFire -= Handler(&a, &Listener::OnFire);

  Subscriptions again;
  again.Add(Events::PlayerFire, &b, &Listener::OnFire);
  again.Clear();
  // Clearing an empty set again has to do nothing.
  again.Clear();
  EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 0);
}

TEST(Subscriptions, AHandlerWhoseOwnerWasDestroyedIsNeverCalled) {
  engine::Engine e;
  int calls = 0;
  Subscriptions outliving;  // kept past its owner, as a forgotten removal would be
  auto* watcher = e.CreateGameObject("watcher")->AddComponent<Watcher>();
  watcher->calls = &calls;
  outliving.Add(Events::PlayerFire, watcher, &Watcher::OnFire);
  Events::PlayerFire.Call();
  EXPECT_EQ(calls, 1);
  e.DestroyImmediate(watcher->gameObject());
  Events::PlayerFire.Call();  // a call into the dead watcher would be caught by ASan
  EXPECT_EQ(calls, 1);
  // The entry itself is gone from the event, not just skipped, although outliving was never
  // cleared.
  EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 0);
}

TEST(Subscriptions, AHandlerMayClearItsOwnWhileTheEventCalls) {
  SelfRemover remover;
  Listener other;
  remover.subscriptions.Add(Events::PlayerFire, &remover, &SelfRemover::OnFire);
  Subscriptions others;
  others.Add(Events::PlayerFire, &other, &Listener::OnFire);
  Events::PlayerFire.Call();
  Events::PlayerFire.Call();
  // The first call runs both handlers, and the remover takes itself off while it runs. The second
  // call reaches only the other one.
  EXPECT_EQ(remover.calls, 1);
  EXPECT_EQ(other.calls, 2);
  others.Clear();
  EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 0);
}
