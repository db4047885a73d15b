#pragma once
// Static access to seven of the saved keys in the current preference store; every other key
// is read and written in place with its own default.
#include <string>
#include <string_view>

namespace Warden {

class SaveLoad {
 public:
  SaveLoad() = delete;

  // The keys, letter for letter as the saved data has them.
  static constexpr std::string_view PlayerNicknamKey = "nickname";
  static constexpr std::string_view PlayerAvatarKey = "avatar";
  static constexpr std::string_view WeaponTagKey = "Weapon";
  static constexpr std::string_view PlayerTagKey = "Player";
  static constexpr std::string_view TouchpadSensitivityKey = "TouchS";
  static constexpr std::string_view TouchpadAimingSensitivityKey = "TouchAS";
  static constexpr std::string_view IsAutoShootKey = "AutoShot";
  /// Characters a nickname holds (the profile's input field takes no more).
  static constexpr int NicknameLimit = 16;

  /// The player's nickname; empty until the profile is made. A stored one longer than
  /// NicknameLimit is cut to it, with a warning.
  static std::string PlayerNickname();
  /// Writes the nickname.
  static void SetPlayerNickname(std::string_view value);
  /// Index of the avatar picture; 0 by default.
  static int PlayerAvatar();
  /// Writes the avatar index.
  static void SetPlayerAvatar(int value);
  /// Tag of the equipped weapon ("TT33" …); empty by default.
  static std::string WeaponTag();
  /// Writes the equipped weapon's tag.
  static void SetWeaponTag(std::string_view value);
  /// Index of the equipped character; 0 by default.
  static int PlayerIndex();
  /// Writes the equipped character's index.
  static void SetPlayerIndex(int value);
  /// Touch look sensitivity; 40 by default.
  static float TouchpadSensitivity();
  /// Writes the touch look sensitivity.
  static void SetTouchpadSensitivity(float value);
  /// Touch look sensitivity while aiming; 25 by default.
  static float TouchpadAimingSensitivity();
  /// Writes the aiming touch look sensitivity.
  static void SetTouchpadAimingSensitivity(float value);
  /// Automatic fire: on exactly when the stored integer is 1 (off by default).
  static bool IsAutoShoot();
  /// Stores 1 for on, 0 for off.
  static void SetIsAutoShoot(bool value);
  /// Automatic fire starts on for a player who never chose; a choice made is kept.
  static void DefaultAutoShootOn();
};

}  // namespace Warden
