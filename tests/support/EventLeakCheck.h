#pragma once
// The check that a test left nothing subscribed to the game's events: a handler left behind
// would run in the next test against an object that is gone.
#include <gtest/gtest.h>

#include "game/core/Events.h"

namespace Warden::test {

/// Fails for each event that still has a subscriber.
inline void ExpectNoSubscribersLeft() {
  for (const Corvid::IEvent* event : Corvid::Events::All())
    EXPECT_EQ(event->SubscriberCount(), 0) << event->Name() << " kept a subscriber";
}

/// Runs the check when it goes: declared before the engine, after the engine is gone.
struct NoSubscribersLeft {
  ~NoSubscribersLeft() { ExpectNoSubscribersLeft(); }
};

}  // namespace Warden::test
