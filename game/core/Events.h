#pragma once
// The registry of the game's events: one process-wide event per field, named after the field.
// Events are never recreated or cleared, not even on a scene load; a subscriber adds through a
// Corvid::Subscriptions member, which removes exactly what it added when it goes away.
//
//   subscriptions.Add(Corvid::Events::GamePaused, this, &Pause::Show);
//   Corvid::Events::GamePaused.Call();
#include <span>

#include "game/core/Event.h"
#include "game/core/EventList.h"

namespace Corvid {

class Events {
 public:
  Events() = delete;

  // One field per entry of the list, named after it and constant-initialised so that it is
  // usable from any other static initialiser.
#define CORVID_EVENT_FIELD(Type, Name) static constinit inline Type Name{#Name};
  CORVID_EVENT_LIST(CORVID_EVENT_FIELD)
#undef CORVID_EVENT_FIELD

  /// Every event of the list, in its order.
  static std::span<IEvent* const> All();
};

}  // namespace Corvid
