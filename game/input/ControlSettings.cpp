/*
 * Moves the control settings between the record and the preference store, clamping the numbers
 * both when reading and when writing. A counter shared by the whole process announces changes: a
 * reader remembers the last Revision it saw and loads again when it differs.
 */
#include "game/input/ControlSettings.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"

namespace Warden {
namespace {

int revision = 0;

float StoredFloat(std::string_view key, float fallback, float min, float max) {
  // A stored mouse sensitivity of 2, for example, is read as 0.5, the top of its range.
  return std::clamp(engine::PreferenceStore::Current().GetFloat(key, fallback), min, max);
}

}  // namespace

ControlSettings ControlSettings::Load() {
  ControlSettings s;
  s.MouseSensitivity = StoredFloat(MouseSensitivityKey, s.MouseSensitivity, MinMouseSensitivity, MaxMouseSensitivity);
  s.MouseAimFactor = StoredFloat(MouseAimFactorKey, s.MouseAimFactor, MinAimFactor, MaxAimFactor);
  // Only a stored 1 inverts; any other number reads as off.
  s.InvertY = engine::PreferenceStore::Current().GetInt(InvertYKey, 0) == 1;
  s.PadSensitivity = StoredFloat(PadSensitivityKey, s.PadSensitivity, MinPadSensitivity, MaxPadSensitivity);
  return s;
}

void ControlSettings::Save() const {
  auto& prefs = engine::PreferenceStore::Current();
  prefs.SetFloat(MouseSensitivityKey, std::clamp(MouseSensitivity, MinMouseSensitivity, MaxMouseSensitivity));
  prefs.SetFloat(MouseAimFactorKey, std::clamp(MouseAimFactor, MinAimFactor, MaxAimFactor));
  prefs.SetInt(InvertYKey, InvertY ? 1 : 0);
  prefs.SetFloat(PadSensitivityKey, std::clamp(PadSensitivity, MinPadSensitivity, MaxPadSensitivity));
  // Counted up after the writes, so a reader that sees the new number loads the new values.
  ++revision;
}

int ControlSettings::Revision() { return revision; }

void ControlSettings::NoteChanged() { ++revision; }

}  // namespace Warden
