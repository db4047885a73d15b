#pragma once
// A short flash round the crosshair on every hit the player lands on a soldier or a zombie, in
// the kill colour when the hit was the last one: the player knows his shot went home.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class EnemyBehaviour;
class ZombieBehaviour;

class HitConfirmMarker : public MissionPanel {
 public:
  /// Seconds the marker shows after a hit (unscaled: the slow motion of a win does not stretch it).
  static constexpr double ShowSeconds = 0.15;

  /// The marker, hidden between hits; its images take `hitColor` or `killColor`.
  engine::Ref<engine::Image> marker;
  engine::Color hitColor{1, 1, 1, 0.95f};
  engine::Color killColor{1, 0.2f, 0.15f, 1};

  /// Watches every opponent already in the scene.
  void Start() override;
  /// Hides the marker once its time is up.
  void Update() override;
  void Subscribe() override;
  void OnEnemyCreated(EnemyBehaviour* enemy);
  void OnZombieCreated(ZombieBehaviour* zombie);
  /// Shows the marker for a hit, in the kill colour when `killed`.
  void OnHit(bool killed);
  /// Whether the marker is showing.
  bool IsShowing() const;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  template <class Opponent>
  void Watch(Opponent* opponent);

  std::vector<engine::Ref<engine::Object>> _watched;
  double _hideAt = -1;
};

}  // namespace Warden
