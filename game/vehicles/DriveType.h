#pragma once
// Which wheels of a vehicle the motor turns.

namespace Warden {

enum class DriveType {
  RearWheelDrive = 0,   ///< wheels behind the vehicle's centre
  FrontWheelDrive = 1,  ///< wheels at or ahead of the centre
  AllWheelDrive = 2,    ///< every wheel
};

}  // namespace Warden
