#pragma once
// Keys of the per-index unlock flags: a prefix and the index in decimal, no leading zeros.
#include <string>

namespace Warden {

class StatusKeys {
 public:
  StatusKeys() = delete;
  /// "WeaponStatus" + index: 1 when that weapon is unlocked ("WeaponStatus12" for 12).
  static std::string WeaponStatus(int index) { return "WeaponStatus" + std::to_string(index); }
  /// "PlayerStatus" + index: 1 when that character is unlocked.
  static std::string PlayerStatus(int index) { return "PlayerStatus" + std::to_string(index); }
};

}  // namespace Warden
