/*
 * Pins down how an event treats its list of handlers, above all when a handler changes that list
 * during a call. Listeners write their names into a shared journal, so each test compares the
 * journal with the exact run order, last subscribed first. Hooks placed in a listener subscribe,
 * unsubscribe, raise the event again or throw from inside the walk. A second call then shows what
 * the list looks like once the first has ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/core/Event.h"

using namespace Corvid;

namespace {

using Journal = std::vector<std::string>;

// A receiver whose handlers write their name into a shared journal; hooks let a test make a
// handler change the event while it is being called.
struct Listener {
  Listener(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
  Journal* journal;
  std::string name;
  std::function<void()> during;  // runs inside the handler, after it journals
  void On() {
    journal->push_back(name);
    if (auto act = during) act();  // a copy, so the hook may clear itself
  }
  void Other() { journal->push_back(name + ".Other"); }
  void Value(int v) { journal->push_back(name + "=" + std::to_string(v)); }
  void Pair(int a, const std::string& b) const { journal->push_back(name + ":" + std::to_string(a) + b); }
};

// Outlives each test, so a test that reads it must set it to zero first.
int freeCalls = 0;
void FreeHandler() { ++freeCalls; }

// A fresh event and four listeners for each test. SubscribeAll adds them from A to D, so an
// undisturbed call journals D, C, B, A.
struct EventTest : ::testing::Test {
  Journal journal;
  Event<> event{"Sample"};
  Listener a{journal, "A"}, b{journal, "B"}, c{journal, "C"}, d{journal, "D"};
  void SubscribeAll() {
    for (Listener* l : {&a, &b, &c, &d}) event += Handler(l, &Listener::On);
  }
};

}  // namespace

TEST_F(EventTest, RunsLastSubscribedFirst) {
  event += Handler(&a, &Listener::On);
  event += Handler(&b, &Listener::On);
  event += Handler(&c, &Listener::On);
  event.Call();
  EXPECT_EQ(journal, (Journal{"C", "B", "A"}));
}

TEST_F(EventTest, DuplicateIsLoggedOnceRunsTwiceAndNeedsTwoRemovals) {
  engine::LogCapture log;
  event += Handler(&a, &Listener::On);
  event += Handler(&a, &Listener::On);
  // The first subscription is silent and the second logs one entry. The entry has level Exception,
  // but nothing is thrown and the duplicate is still added.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Exception);
  EXPECT_EQ(log.Entries()[0].message, "Event duplicate subscription detected: Sample");
  event.Call();
  EXPECT_EQ(journal, (Journal{"A", "A"}));

  // One removal takes out one of the two equal entries, so the next call runs A once.
  event -= Handler(&a, &Listener::On);
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, (Journal{"A"}));
  event -= Handler(&a, &Listener::On);
  EXPECT_EQ(event.SubscriberCount(), 0);
}

// Handlers are built anew for each += and -=, so matching has to go by object and function
// together. Sharing just one of the two is no duplicate, and removing such a near match must leave
// the other entry alone.
TEST_F(EventTest, EqualityIsSameObjectAndSameFunction) {
  engine::LogCapture log;
  event += Handler(&a, &Listener::On);
  event += Handler(&b, &Listener::On);     // same function, other object
  event += Handler(&a, &Listener::Other);  // same object, other function
  event += Handler(&FreeHandler);
  EXPECT_EQ(log.Entries().size(), 0u);
  freeCalls = 0;
  event.Call();
  EXPECT_EQ(journal, (Journal{"A.Other", "B", "A"}));
  EXPECT_EQ(freeCalls, 1);

  // A free function has no object, so the function alone decides that this is a duplicate. Two
  // removals are then needed to get rid of it.
  event += Handler(&FreeHandler);
  EXPECT_EQ(log.Count("Event duplicate subscription detected: Sample"), 1);
  event -= Handler(&FreeHandler);
  event -= Handler(&FreeHandler);
  event -= Handler(&b, &Listener::On);
  event -= Handler(&a, &Listener::Other);
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, (Journal{"A"}));
}

TEST_F(EventTest, RemovingUnknownHandlerOrCallingEmptyEventDoesNothing) {
  engine::LogCapture log;
  event.Call();
  event -= Handler(&a, &Listener::On);
  event += Handler(&b, &Listener::On);
  // A was never subscribed, and the next line names B with another function. Neither matches the
  // entry for B, so the count stays 1 and nothing is logged.
  event -= Handler(&a, &Listener::On);
  event -= Handler(&b, &Listener::Other);
  EXPECT_EQ(event.SubscriberCount(), 1);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventTest, HandlerRemovingItselfLeavesOthersRunningOnce) {
  SubscribeAll();
  // This hook is never cleared, which does no harm: once C is removed, the second call can't reach
  // it.
  c.during = [&] { event -= Handler(&c, &Listener::On); };
  event.Call();
  EXPECT_EQ(journal, (Journal{"D", "C", "B", "A"}));
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, (Journal{"D", "B", "A"}));
}

// Each case: which handler acts, whom it removes, and who must run in that call and the next.
struct RemovalCase {
  const char* what;
  char actor;
  std::string removed;
  Journal thisCall;
  Journal nextCall;
};

// Runs one test body over the table of removal cases. The fixture's four listeners are picked by
// letter, and a letter other than A, B or C yields D.
class RemovalDuringCall : public EventTest, public ::testing::WithParamInterface<RemovalCase> {
 protected:
  Listener& ByName(char n) { return n == 'A' ? a : n == 'B' ? b : n == 'C' ? c : d; }
};

TEST_P(RemovalDuringCall, NeverRunsAHandlerTwiceNorARemovedOne) {
  const RemovalCase& rc = GetParam();
  SubscribeAll();
  Listener& actor = ByName(rc.actor);
  actor.during = [&] {
    for (char n : rc.removed) event -= Handler(&ByName(n), &Listener::On);
    // The actor may still be subscribed in the second call, which has to show the plain list
    // without another round of removals.
    actor.during = nullptr;
  };
  event.Call();
  EXPECT_EQ(journal, rc.thisCall) << rc.what;
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, rc.nextCall) << rc.what;
}

// The walk goes D, C, B, A, so a removal matters to the current call only for handlers further
// along. When B removes D, D has already run: this call still journals all four, and the next one
// C, B, A. When C removes A, A is skipped at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalDuringCall,
    ::testing::Values(RemovalCase{"first removes the rest", 'D', "ABC", {"D"}, {"D"}},
                      RemovalCase{"first removes everyone", 'D', "DCBA", {"D"}, {}},
                      RemovalCase{"middle removes one below", 'C', "A", {"D", "C", "B"}, {"D", "C", "B"}},
                      RemovalCase{"middle removes one above", 'B', "D", {"D", "C", "B", "A"}, {"C", "B", "A"}},
                      RemovalCase{"middle removes itself and all others", 'C', "ABCD", {"D", "C"}, {}},
                      RemovalCase{"last removes the ones that ran", 'A', "DCB", {"D", "C", "B", "A"}, {"A"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EventTest, RemovingOneOfTwoEqualHandlersDuringCallRunsItOnce) {
  engine::LogCapture log;  // the duplicate is reported; that is not under test here
  event += Handler(&a, &Listener::On);
  event += Handler(&a, &Listener::On);
  // The first of the two entries to run removes one equal entry. The one still waiting must not
  // run in this call, so the journal holds a single A, yet one subscription is left for later
  // calls.
  a.during = [&] {
    event -= Handler(&a, &Listener::On);
    a.during = nullptr;
  };
  event.Call();
  EXPECT_EQ(journal, (Journal{"A"}));
  EXPECT_EQ(event.SubscriberCount(), 1);
  event -= Handler(&a, &Listener::On);
}

TEST_F(EventTest, HandlerSubscribedDuringCallWaitsForTheNextCall) {
  event += Handler(&a, &Listener::On);
  event += Handler(&b, &Listener::On);
  // The call runs just the handlers that were present when it began. C and D, added while B runs,
  // are missing from B, A and come first in the next call, which gives D, C, B, A.
  b.during = [&] {
    event += Handler(&c, &Listener::On);
    event += Handler(&d, &Listener::On);  // enough to make the list reallocate under the walk
    b.during = nullptr;
  };
  event.Call();
  EXPECT_EQ(journal, (Journal{"B", "A"}));
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, (Journal{"D", "C", "B", "A"}));
}

TEST_F(EventTest, NestedCallSeesRemovalsAndTheListIsCompactedAfterward) {
  SubscribeAll();
  // The outer call journals D and C, then C removes itself and A. The nested call sees that at
  // once and journals D, B. Back in the outer walk, B is still due and A is skipped, which makes
  // D, C, D, B, B.
  c.during = [&] {
    c.during = nullptr;
    event -= Handler(&c, &Listener::On);
    event -= Handler(&a, &Listener::On);
    event.Call();  // a producer raising the same event from inside a handler
  };
  event.Call();
  EXPECT_EQ(journal, (Journal{"D", "C", "D", "B", "B"}));
  EXPECT_EQ(event.SubscriberCount(), 2);
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, (Journal{"D", "B"}));
}

TEST_F(EventTest, ThrowingHandlerEndsTheCallAndLeavesTheEventUsable) {
  SubscribeAll();
  // The exception passes through Call to the caller, so B and A don't run. B's removal was made
  // before the throw and must hold, which leaves D, C and A.
  c.during = [&] {
    event -= Handler(&b, &Listener::On);
    throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(event.Call(), std::runtime_error);
  EXPECT_EQ(journal, (Journal{"D", "C"}));
  // C is still subscribed, so with its hook in place the next call would throw again.
  c.during = nullptr;
  journal.clear();
  event.Call();
  EXPECT_EQ(journal, (Journal{"D", "C", "A"}));
  EXPECT_EQ(event.SubscriberCount(), 3);
}

// Arguments are passed on unchanged to every handler, in the same last-first order. The second
// event mixes a value with a const reference, and its handler binds a const object to a const
// method.
TEST(EventPayload, ValuesReachEveryHandler) {
  Journal journal;
  Listener a{journal, "A"}, b{journal, "B"};
  Event<int> one{"One"};
  one += Handler(&a, &Listener::Value);
  one += Handler(&b, &Listener::Value);
  one.Call(7);
  EXPECT_EQ(journal, (Journal{"B=7", "A=7"}));

  Event<int, const std::string&> two{"Two"};
  const Listener& constA = a;
  two += Handler(&constA, &Listener::Pair);
  two.Call(3, "x");
  EXPECT_EQ(journal.back(), "A:3x");
  two -= Handler(&constA, &Listener::Pair);
  EXPECT_EQ(two.SubscriberCount(), 0);
}
