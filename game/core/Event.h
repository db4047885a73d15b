#pragma once
// A named event with zero to three payload values. Handlers run synchronously, last subscribed
// first, over the live subscriber list.
//
// Changing the list during a call is safe by design: a removal while a call runs only marks
// the slot dead (the slot is skipped, and the list is compacted once the outermost call ends),
// so no index shifts under the walk. Hence a handler that removes others, before or after
// itself, never makes the walk read past the list or run a handler twice, and a handler
// subscribed during a call sits above the starting index and waits for the next call.
//
// A handler subscribed with an owner (see Subscriptions) is skipped once its owner is destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Handler.h"
#include "game/core/IEvent.h"

namespace Corvid {

template <class... Args>
class Event final : public IEvent {
  static_assert(sizeof...(Args) <= 3, "events carry at most three payload values");

 public:
  /// What subscribes: an object and member function, or a free function, taking the payload.
  using HandlerType = Handler<Args...>;

  /// An event with no subscribers; `name` must outlive it (the registry passes literals).
  constexpr explicit Event(std::string_view name) : IEvent(name) {}

  /// Appends `handler`; a handler already subscribed is reported and still appended again.
  Event& operator+=(const HandlerType& handler) {
    Subscribe(handler, nullptr);
    return *this;
  }
  /// Appends `handler` as += does, for as long as `owner` lives (null: until removed); returns
  /// the id that Unsubscribe takes.
  std::uint64_t Subscribe(const HandlerType& handler, const engine::Object* owner) {
    DoubleSubscriptionCheck(handler);
    _slots.push_back(
        {handler, true, ++_lastId, owner != nullptr, owner ? owner->LifeToken() : std::weak_ptr<const char>()});
    return _lastId;
  }
  /// Removes the handler that Subscribe returned `id` for; does nothing if it is gone.
  void Unsubscribe(std::uint64_t id) override {
    for (std::size_t i = 0; i < _slots.size(); ++i)
      if (_slots[i].id == id) {
        RemoveSlot(i);
        return;
      }
  }
  /// Removes the first subscribed handler equal to `handler`; does nothing if there is none.
  Event& operator-=(const HandlerType& handler) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
      if (!_slots[i].Runs() || !(_slots[i].handler == handler)) continue;
      RemoveSlot(i);
      break;
    }
    return *this;
  }
  /// Runs every handler subscribed when the call starts, from the last to the first.
  /// Allocates nothing; an exception from a handler ends the call and propagates.
  void Call(Args... args) {
    CallScope scope(*this);
    for (std::size_t i = _slots.size(); i-- > 0;) {
      if (!_slots[i].Runs()) continue;
      const HandlerType handler = _slots[i].handler;  // the slot may move if a handler subscribes
      handler(args...);
    }
  }
  /// Reports a duplicate through ThrowSubscribeException when `handler` is already subscribed.
  void DoubleSubscriptionCheck(const HandlerType& handler) const {
    for (const Slot& slot : _slots)
      if (slot.Runs() && slot.handler == handler) {
        ThrowSubscribeException();
        return;
      }
  }
  /// Live subscribers; one subscribed twice counts twice, one whose owner is gone not at all.
  int SubscriberCount() const override {
    int count = 0;
    for (const Slot& slot : _slots) count += slot.Runs() ? 1 : 0;
    return count;
  }

 private:
  struct Slot {
    HandlerType handler;
    bool live;
    std::uint64_t id;
    bool owned;
    std::weak_ptr<const char> owner;
    bool Runs() const { return live && !(owned && owner.expired()); }
  };
  void RemoveSlot(std::size_t i) {
    if (_callDepth > 0) {
      _slots[i].live = false;
      _hasDeadSlots = true;
    } else {
      _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Tracks nested calls; the outermost one drops the slots removed while it ran.
  class CallScope {
   public:
    explicit CallScope(Event& event) : _event(event) { ++_event._callDepth; }
    ~CallScope() {
      if (--_event._callDepth == 0 && _event._hasDeadSlots) {
        std::erase_if(_event._slots, [](const Slot& slot) { return !slot.live; });
        _event._hasDeadSlots = false;
      }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    Event& _event;
  };

  std::vector<Slot> _slots;
  std::uint64_t _lastId = 0;
  int _callDepth = 0;
  bool _hasDeadSlots = false;
};

}  // namespace Corvid
