#include "game/mission/SaveLoad.h"

#include "engine/prefs/PreferenceStore.h"

namespace Warden {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

std::string SaveLoad::PlayerNickname() { return Store().GetString(PlayerNicknamKey); }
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

}  // namespace Warden
