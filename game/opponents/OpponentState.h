#pragma once
// One state of an opponent's state machine; Host is the opponent kind's behaviour.

namespace Warden {

template <class Host>
class OpponentState {
 public:
  explicit OpponentState(Host& host) : host(host) {}
  virtual ~OpponentState() = default;
  OpponentState(const OpponentState&) = delete;
  OpponentState& operator=(const OpponentState&) = delete;

  /// The state became current.
  virtual void OnEnter() {}
  /// Another state is about to become current.
  virtual void OnExit() {}
  /// Once per frame while current.
  virtual void OnUpdate() {}

 protected:
  Host& host;
};

}  // namespace Warden
