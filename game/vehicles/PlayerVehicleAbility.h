#pragma once
// On the player: offers a vehicle the player looks at from close by, boards and leaves it on
// the use request, and holds the player on the seat while driving.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Warden {

class PlayerBehaviour;
class Vehicle;

class PlayerVehicleAbility : public engine::Behaviour {
 public:
  /// Hide `skin` while driving.
  bool hideSkinWhileDriving = true;
  /// The player's visible body.
  engine::Ref<engine::GameObject> skin;
  /// Farthest the aimed vehicle part may be from the player, units.
  float minVehicleDistance = 3;
  /// The vehicle being driven, or the one last boarded.
  engine::Ref<Vehicle> currentVechicleBehaviour;

  /// The player drives a vehicle.
  bool IsDriving() const { return _isDriving; }
  /// A vehicle was offered and has not been looked away from since.
  bool IsCarDetected() const { return _isCarDetected; }

  /// The aimed object belongs to a vehicle within reach that has not exploded.
  bool CheckNearbyVehicles() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Corvid::Subscriptions _subscriptions;
  void CheckVehicleDetection();
  void OnUseVehicleRequested();
  void GetInVehicle();
  void GetOutVehicle();
  /// Keeps the player on the driven vehicle's seat.
  void HoldOnSeat() const;
  void ShowSkin(bool show) const;
  static PlayerBehaviour* Player();

  bool _isDriving = false;
  bool _isCarDetected = false;
};

}  // namespace Warden
