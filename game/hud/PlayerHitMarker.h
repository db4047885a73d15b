#pragma once
// Direction-of-damage markers: one per hit, turned towards the source as seen from above, 1 s each.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/hud/UiTemplate.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class EnemyBullet;
class PlayerBehaviour;
class ZombieBehaviour;

class PlayerHitMarker : public MissionPanel {
 public:
  /// Seconds a marker stays.
  static constexpr float MarkerLifetime = 1;

  /// One marker, drawn pointing up for a source straight ahead.
  UiTemplate markerTemplate;
  /// The player, taken from its instance before the first frame.
  engine::Ref<PlayerBehaviour> player;

  /// Takes the player's instance.
  void Start() override;
  /// Binds the shows and hides, and both kinds of hit.
  void Subscribe() override;
  /// A marker towards the bullet's shooter.
  void OnPlayerBulletHit(EnemyBullet* bullet);
  /// A marker towards the zombie.
  void OnPlayerZombieHit(ZombieBehaviour* zombie);
  /// A marker for a source at `source` (world), rotated about the screen axis; null without a template.
  engine::GameObject* CreateHitMarkerObject(const engine::Vector3& source);

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
