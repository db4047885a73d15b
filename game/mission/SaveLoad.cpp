/*
 * Reads and writes a handful of player settings through the preference store. The current store is
 * looked up on each call and nothing is cached here, so a value written by a setter is what the
 * next getter reads.
 */
#include "game/mission/SaveLoad.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Utf8.h"

namespace Warden {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

std::string SaveLoad::PlayerNickname() {
  std::string nickname = Store().GetString(PlayerNicknamKey);
  // The limit counts characters while the string counts bytes: twenty two-byte characters hold 40
  // bytes, of which the first 16 characters take 32.
  const std::size_t fits = engine::Utf8::PrefixBytes(nickname, NicknameLimit);
  if (fits < nickname.size()) {
    // A longer one can only come from outside the game, and would be drawn in full every frame.
    engine::Log::Warning("SaveLoad", fmt::format("\"{}\" holds {} bytes, more than {} characters; cut to the limit",
                                                 PlayerNicknamKey, nickname.size(), NicknameLimit));
    // Only the returned copy is cut. The store keeps the long name, so each read warns again until
    // a shorter one is written.
    nickname.resize(fits);
  }
  return nickname;
}
void SaveLoad::SetPlayerNickname(std::string_view value) { Store().SetString(PlayerNicknamKey, value); }

int SaveLoad::PlayerAvatar() { return Store().GetInt(PlayerAvatarKey); }
void SaveLoad::SetPlayerAvatar(int value) { Store().SetInt(PlayerAvatarKey, value); }

std::string SaveLoad::WeaponTag() { return Store().GetString(WeaponTagKey); }
void SaveLoad::SetWeaponTag(std::string_view value) { Store().SetString(WeaponTagKey, value); }

int SaveLoad::PlayerIndex() { return Store().GetInt(PlayerTagKey); }
void SaveLoad::SetPlayerIndex(int value) { Store().SetInt(PlayerTagKey, value); }

float SaveLoad::TouchpadSensitivity() { return Store().GetFloat(TouchpadSensitivityKey, 40); }
void SaveLoad::SetTouchpadSensitivity(float value) { Store().SetFloat(TouchpadSensitivityKey, value); }

float SaveLoad::TouchpadAimingSensitivity() { return Store().GetFloat(TouchpadAimingSensitivityKey, 25); }
void SaveLoad::SetTouchpadAimingSensitivity(float value) { Store().SetFloat(TouchpadAimingSensitivityKey, value); }

bool SaveLoad::IsAutoShoot() { return Store().GetInt(IsAutoShootKey) == 1; }
void SaveLoad::SetIsAutoShoot(bool value) { Store().SetInt(IsAutoShootKey, value ? 1 : 0); }
void SaveLoad::DefaultAutoShootOn() {
  // Tests for the key and not its value, since a missing key and a stored 0 both read as off; only
  // the missing one becomes 1.
  if (!Store().HasKey(IsAutoShootKey)) SetIsAutoShoot(true);
}

}  // namespace Warden
