#pragma once
// One state of an enemy soldier's state machine.

namespace Warden {

class EnemyBehaviour;

class EnemyBehaviourState {
 public:
  explicit EnemyBehaviourState(EnemyBehaviour& host) : host(host) {}
  virtual ~EnemyBehaviourState() = default;
  EnemyBehaviourState(const EnemyBehaviourState&) = delete;
  EnemyBehaviourState& operator=(const EnemyBehaviourState&) = delete;

  /// The state became current.
  virtual void OnEnter() {}
  /// Another state is about to become current.
  virtual void OnExit() {}
  /// Once per frame while current.
  virtual void OnUpdate() {}

 protected:
  EnemyBehaviour& host;
};

}  // namespace Warden
