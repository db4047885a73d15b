/*
 * Turns the player's aim into an offered vehicle, and the use request into boarding or leaving it.
 * On foot, each frame repeats the detection check and raises an event when the answer changes;
 * while driving, the frame puts the player on the seat instead, so the detection mark stays as it
 * was. The vehicle and the player's driving state are updated before the get-in or get-out event
 * is raised, so listeners see the finished change.
 */
#include "game/vehicles/PlayerVehicleAbility.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/Events.h"
#include "game/player/PlayerBehaviour.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleHP.h"

namespace Warden {

using Corvid::Events;

namespace {

/// Height over the stand point the player is put at on leaving, so it never starts in the ground.
constexpr float StandLift = 1.5f;

// Searches upwards from the aimed object, so a hit on a part below the vehicle's root still finds
// the vehicle. Null when nothing is aimed at.
Vehicle* AimedVehicle(const PlayerBehaviour& player) {
  engine::Transform* aimed = player.FireHitObject.Get();
  return aimed ? aimed->gameObject()->GetComponentInParent<Vehicle>() : nullptr;
}

}  // namespace

PlayerBehaviour* PlayerVehicleAbility::Player() { return PlayerBehaviour::GetInstance(); }

void PlayerVehicleAbility::OnEnable() {
  _subscriptions.Add(Events::UseVehicleRequested, this, &PlayerVehicleAbility::OnUseVehicleRequested);
}

void PlayerVehicleAbility::OnDisable() { _subscriptions.Clear(); }

void PlayerVehicleAbility::Update() {
  if (_isDriving)
    HoldOnSeat();
  else
    CheckVehicleDetection();
}

bool PlayerVehicleAbility::CheckNearbyVehicles() const {
  const PlayerBehaviour* player = Player();
  if (!player || !player->FireHitObject) return false;
  engine::Transform* aimed = player->FireHitObject.Get();
  if (!AimedVehicle(*player)) return false;
  // The distance runs to the aimed part, not to the vehicle's root: with the default limit of 3, a
  // part 2.5 units away passes even if the root is 4 away.
  if (glm::distance(player->transform()->Position(), aimed->Position()) > minVehicleDistance) return false;
  const VehicleHP* hp = aimed->gameObject()->GetComponentInParent<VehicleHP>();
  // A vehicle without VehicleHP is not refused, as it has no explosion state.
  return !hp || !hp->WasExplode();
}

void PlayerVehicleAbility::CheckVehicleDetection() {
  const bool detected = CheckNearbyVehicles();
  // A vehicle kept in view for 100 frames is announced once, on the first.
  if (detected == _isCarDetected) return;
  _isCarDetected = detected;
  if (detected)
    Events::PlayerDetectVehicle.Call();
  else
    Events::PlayerUndetectVehicle.Call();
}

void PlayerVehicleAbility::OnUseVehicleRequested() {
  // Driving is tested first because the detection mark is still set while driving; the other order
  // would board again instead of leaving.
  if (_isDriving)
    GetOutVehicle();
  else if (_isCarDetected)
    GetInVehicle();
}

void PlayerVehicleAbility::GetInVehicle() {
  PlayerBehaviour* player = Player();
  if (!player) return;
  // Detection stays marked after leaving, so the aim may have moved off the vehicle since:
  // the vehicle last boarded is the one still offered then.
  if (Vehicle* aimed = AimedVehicle(*player)) currentVechicleBehaviour = aimed;
  Vehicle* vehicle = currentVechicleBehaviour.Get();
  if (!vehicle) {
    engine::Log::Warning("PlayerVehicleAbility", "no vehicle to get in");
    return;
  }
  _isDriving = true;
  vehicle->PlayerGetIn();
  if (hideSkinWhileDriving) ShowSkin(false);
  player->IsDrivingVehicle = true;
  player->DrivingVehicle = vehicle;
  Events::PlayerGetInVehicle.Call();
}

void PlayerVehicleAbility::GetOutVehicle() {
  // If the vehicle was destroyed while driven, the player stays where he is, but his driving state
  // is still reset and the event still raised.
  Vehicle* vehicle = currentVechicleBehaviour.Get();
  if (vehicle) vehicle->PlayerGetOut();
  _isDriving = false;
  PlayerBehaviour* player = Player();
  engine::Transform* stand = vehicle ? vehicle->playerStand.Get() : nullptr;
  if (player && stand) {
    // The lift is along world up however the vehicle leans: a stand at height 2 puts the player at
    // 3.5.
    player->transform()->SetPosition(stand->Position() + engine::Vector3(0, StandLift, 0));
    // Only the yaw is taken over, so a stand tilted to (10, 90, 5) leaves the player upright at
    // (0, 90, 0).
    player->transform()->SetEulerAngles({0, stand->EulerAngles().y, 0});
  }
  if (hideSkinWhileDriving) ShowSkin(true);
  if (player) {
    player->IsDrivingVehicle = false;
    player->DrivingVehicle.Reset();
  }
  Events::PlayerGetOutVehicle.Call();
}

// Copies the seat's world pose every driving frame, since the player is not made a child of the
// vehicle. Without a seat he is left where he is.
void PlayerVehicleAbility::HoldOnSeat() const {
  const Vehicle* vehicle = currentVechicleBehaviour.Get();
  engine::Transform* seat = vehicle ? vehicle->playerSit.Get() : nullptr;
  PlayerBehaviour* player = Player();
  if (!seat || !player) return;
  player->transform()->SetPosition(seat->Position());
  player->transform()->SetRotation(seat->Rotation());
}

void PlayerVehicleAbility::ShowSkin(bool show) const {
  if (engine::GameObject* body = skin.Get()) body->SetActive(show);
}

}  // namespace Warden
