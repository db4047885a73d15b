#pragma once
// The crosshair: a peaceful one, an enemy one while an opponent is under the aim, none while the
// player cannot shoot from the hip.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class PlayerBehaviour;

class PlayerCrosshair : public MissionPanel {
 public:
  /// Shown when no opponent is under the aim.
  engine::Ref<engine::Image> peacefulCrosshair;
  /// Shown when an opponent is under the aim.
  engine::Ref<engine::Image> enemyCrosshair;
  /// When false, no crosshair while the player runs.
  bool showCrosshairWhileRunning = true;

  /// Takes the player's instance.
  void Start() override;
  /// Picks the crosshair while the player is alive.
  void Update() override;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  bool Hidden(const PlayerBehaviour& player) const;
  static bool AimsAtOpponent(const PlayerBehaviour& player);
  void Set(bool peaceful, bool enemy);

  engine::Ref<PlayerBehaviour> _player;
};

}  // namespace Warden
