#pragma once
// Base of every event of the hub: its name and the duplicate-subscription report.
#include <cstdint>
#include <string_view>

namespace Corvid {

class IEvent {
 public:
  /// Keeps `name`, which must outlive the event.
  constexpr explicit IEvent(std::string_view name) : _name(name) {}
  constexpr virtual ~IEvent() = default;
  IEvent(const IEvent&) = delete;
  IEvent& operator=(const IEvent&) = delete;

  /// The event's name, exactly its field name in the registry.
  std::string_view Name() const { return _name; }
  /// Number of handlers currently subscribed (a duplicate counts twice).
  virtual int SubscriberCount() const = 0;
  /// Removes the handler subscribed under `id` (see Event::Subscribe).
  virtual void Unsubscribe(std::uint64_t id) = 0;
  /// Hands "Event duplicate subscription detected: <name>" to the engine log as an exception.
  void ThrowSubscribeException() const;

 private:
  std::string_view _name;  // always a literal of the registry
};

}  // namespace Corvid
