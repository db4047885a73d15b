/*
 * Expands the event list into one static array of addresses, in list order.
 */
#include "game/core/Events.h"

namespace Corvid {

std::span<IEvent* const> Events::All() {
#define CORVID_EVENT_ADDRESS(Type, Name) &Name,
  static IEvent* const all[] = {CORVID_EVENT_LIST(CORVID_EVENT_ADDRESS)};
#undef CORVID_EVENT_ADDRESS
  return all;
}

}  // namespace Corvid
