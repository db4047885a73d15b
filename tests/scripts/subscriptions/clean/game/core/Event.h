#pragma once

namespace Corvid {

template <class... Args>
class Event {
 public:
  // Events::GamePaused += Handler(this, &Pause::Show) is how a test of this class subscribes.
  Event& operator+=(const Handler<Args...>& handler) { return Add(handler); }
  Event& operator-=(const Handler<Args...>& handler) { return Remove(handler); }
};

}  // namespace Corvid
