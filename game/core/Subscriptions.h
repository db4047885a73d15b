#pragma once
// The handlers one owner added to the game's events, removed together: exactly those, no more.
//
//   class Radar : public Corvid::CanvasElement {
//     void Subscribe() override { subscriptions.Add(Events::GamePaused, this, &Radar::Hide); }
//   };
//
// A behaviour keeps one as a member, so whatever it added goes when it is destroyed even if no
// hook removed it; and a handler bound to an engine object is skipped once that object is gone.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Event.h"

namespace Corvid {

class Subscriptions {
 public:
  Subscriptions() = default;
  ~Subscriptions() { Clear(); }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  /// Subscribes `method` of `receiver` to `event`. A receiver that is an engine object is the
  /// handler's owner: once it is destroyed the handler is never called.
  template <class... Args, class R, class C>
  requires std::is_base_of_v<C, R>
  void Add(Event<Args...>& event, R* receiver, void (C::*method)(Args...)) {
    const engine::Object* owner = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, R>) owner = receiver;
    _added.push_back({&event, event.Subscribe(Handler<Args...>(receiver, method), owner)});
  }
  /// Subscribes a free function to `event`.
  template <class... Args>
  void Add(Event<Args...>& event, void (*function)(Args...)) {
    _added.push_back({&event, event.Subscribe(Handler<Args...>(function), nullptr)});
  }

  /// Removes every handler added here, newest first; safe while one of the events is calling.
  void Clear() {
    for (auto it = _added.rbegin(); it != _added.rend(); ++it) it->event->Unsubscribe(it->id);
    _added.clear();
  }
  /// Number of handlers added and not yet removed.
  int Count() const { return static_cast<int>(_added.size()); }

 private:
  struct Added {
    IEvent* event;
    std::uint64_t id;
  };
  std::vector<Added> _added;
};

}  // namespace Corvid
