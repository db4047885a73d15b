#pragma once
// Equips the weapon saved in the menu on a player (the menu's weapon viewer uses it).

namespace Warden {

class PlayerBehaviour;

class SelectMenuWeaponUtil {
 public:
  explicit SelectMenuWeaponUtil(PlayerBehaviour& player) : _player(player) {}

  /// Selects the first slot whose weapon carries the saved weapon tag, unless it is already in the hands.
  void SelectMenuWeapon();

 private:
  PlayerBehaviour& _player;
};

}  // namespace Warden
