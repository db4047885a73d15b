#pragma once
// Names of the soldier's animation parameters.
#include <string>

namespace Warden {

struct PlayerAnimationParameters {
  std::string verticalMovementFloat = "Forward";   ///< float: walk blend forward
  std::string horizontalMovementFloat = "Strafe";  ///< float: walk blend sideways
  std::string runBool = "IsRun";                   ///< bool: running
  std::string weaponInt = "WeaponMode";            ///< int: −1 unarmed, 0 armed
  std::string changeWeaponTrigger = "ChangeWeapon";
  std::string aimingBool = "IsAiming";             ///< bool: weapon raised, spine bent
  std::string reloadTrigger = "Reload";
  std::string jumpBool = "IsJumping";
  std::string groundedBool = "IsGrounded";
  std::string crouchBool = "IsCrouch";
  std::string standGrenadeTrigger = "StandGrenade";
  std::string standThrowGrenadeTrigger = "ThrowGrenade";
  std::string vehicleBool = "InVehicle";
  std::string dieTrigger = "Died";
};

}  // namespace Warden
