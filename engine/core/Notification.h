#pragma once
// A platform notification (scene loaded, focus, pause) that callers subscribe to with an owner.
// Entries whose owner was destroyed are skipped and dropped, so a forgotten
// unsubscription never calls into a dead object.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Notification {
 public:
  using Callback = std::function<void(Args...)>;

  /// Subscribes `callback` for as long as `owner` lives (null owner: forever). Returns an id.
  std::uint64_t Subscribe(const Object* owner, Callback callback) {
    Entry e{++_nextId, owner != nullptr, owner ? owner->LifeToken() : std::weak_ptr<const char>(), std::move(callback)};
    _entries.push_back(std::move(e));
    return _nextId;
  }
  void Unsubscribe(std::uint64_t id) {
    for (auto& e : _entries)
      if (e.id == id) e.callback = nullptr;
  }
  /// Calls every live subscriber in subscription order.
  void Raise(Args... args) {
    const size_t n = _entries.size();
    for (size_t i = 0; i < n && i < _entries.size(); ++i) {
      if (!_entries[i].callback || (_entries[i].owned && _entries[i].owner.expired())) continue;
      Callback cb = _entries[i].callback;  // the callback may unsubscribe itself
      cb(args...);
    }
    std::erase_if(_entries, [](const Entry& e) { return !e.callback || (e.owned && e.owner.expired()); });
  }
  size_t Count() const { return _entries.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    bool owned;
    std::weak_ptr<const char> owner;
    Callback callback;
  };
  std::vector<Entry> _entries;
  std::uint64_t _nextId = 0;
};

}  // namespace engine
