#include "game/core/IEvent.h"

#include <string>

#include "engine/core/Log.h"

namespace Corvid {

void IEvent::ThrowSubscribeException() const {
  // Logged rather than thrown: the subscription goes ahead and play continues.
  engine::Log::Exception("Events", "Event duplicate subscription detected: " + std::string(_name));
}

}  // namespace Corvid
