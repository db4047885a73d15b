#pragma once
// One state of a zombie's state machine.

namespace Warden {

class ZombieBehaviour;

class ZombieBehaviourState {
 public:
  explicit ZombieBehaviourState(ZombieBehaviour& host) : host(host) {}
  virtual ~ZombieBehaviourState() = default;
  ZombieBehaviourState(const ZombieBehaviourState&) = delete;
  ZombieBehaviourState& operator=(const ZombieBehaviourState&) = delete;

  /// The state became current.
  virtual void OnEnter() {}
  /// Another state is about to become current.
  virtual void OnExit() {}
  /// Once per frame while current.
  virtual void OnUpdate() {}

 protected:
  ZombieBehaviour& host;
};

}  // namespace Warden
