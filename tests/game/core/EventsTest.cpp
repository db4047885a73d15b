/*
 * Checks the registry of global events against the list macro that declares them. The macro is
 * expanded into a table of addresses and names, which must match the registry entry by entry,
 * while static assertions fix the payload types at compile time. A last test subscribes through
 * the real global events, calls them and leaves them without subscribers, since they are shared by
 * all tests in the program.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/LogCapture.h"
#include "game/core/Events.h"
#include "game/core/Subscriptions.h"
#include "tests/support/EventLeakCheck.h"

using namespace Corvid;

namespace {

// Each entry of the event list: the field and the name it was given.
struct Field {
  IEvent* event;
  std::string_view name;
};
// Turns one list entry into the address of the static event and its field name as text. The table
// thus follows the list by itself, in the same order, when an event is added.
#define EVENT_FIELD(Type, Name) Field{&Events::Name, #Name},
const Field kFields[] = {CORVID_EVENT_LIST(EVENT_FIELD)};
#undef EVENT_FIELD

// The payload events; every other event carries nothing.
static_assert(std::is_same_v<decltype(Events::EnemyCreated), Event<Warden::EnemyBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::EnemyKilled), Event<Warden::EnemyBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::SwapWeaponRequested), Event<int>>);
static_assert(std::is_same_v<decltype(Events::DropWeaponRequested), Event<int>>);
static_assert(std::is_same_v<decltype(Events::RequestMenuDownloading), Event<int>>);
static_assert(std::is_same_v<decltype(Events::PlayerPickedUpWeapon), Event<Warden::PlayerWeapon*>>);
static_assert(std::is_same_v<decltype(Events::PlayerDropWeapon), Event<Warden::PlayerWeapon*>>);
static_assert(std::is_same_v<decltype(Events::PlayerBulletHit), Event<Warden::EnemyBullet*>>);
static_assert(std::is_same_v<decltype(Events::PlayerZombieHit), Event<Warden::ZombieBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::ZombieCreated), Event<Warden::ZombieBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::ZobmieKilled), Event<Warden::ZombieBehaviour*>>);
// Stands for the events without a payload.
static_assert(std::is_same_v<decltype(Events::GamePaused), Event<>>);

struct Panel {
  int shown = 0;
  int lastScene = -1;
  void Show() { ++shown; }
  void OnRequestMenuDownloading(int buildIndex) { lastScene = buildIndex; }
};

}  // namespace

TEST(Events, RegistryHoldsEveryEventOfTheListNamedAfterItsField) {
  const std::span<IEvent* const> all = Events::All();
  // Must stop the test on failure: the loop below indexes kFields by the registry's size.
  ASSERT_EQ(all.size(), std::size(kFields));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i], kFields[i].event) << "out of list order at " << kFields[i].name;
    EXPECT_EQ(all[i]->Name(), kFields[i].name);
  }
  // A name is its field spelt letter for letter, misspellings included.
  EXPECT_EQ(Events::ZobmieKilled.Name(), "ZobmieKilled");
}

TEST(Events, SubscribeCallAndRemoveThroughTheRegistry) {
  engine::LogCapture log;
  Panel pause;
  Subscriptions subscriptions;
  subscriptions.Add(Events::GamePaused, &pause, &Panel::Show);
  // Adding the same handler again logs one duplicate and keeps both entries, so a single call
  // raises shown to 2.
  subscriptions.Add(Events::GamePaused, &pause, &Panel::Show);
  EXPECT_EQ(log.Count("Event duplicate subscription detected: GamePaused"), 1);
  Events::GamePaused.Call();
  EXPECT_EQ(pause.shown, 2);

  subscriptions.Add(Events::RequestMenuDownloading, &pause, &Panel::OnRequestMenuDownloading);
  Events::RequestMenuDownloading.Call(3);
  EXPECT_EQ(pause.lastScene, 3);

  // The subscriptions object is still alive when the next line checks all events, so it has to be
  // emptied by hand first.
  subscriptions.Clear();
  Warden::test::ExpectNoSubscribersLeft();
}
