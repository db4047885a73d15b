#pragma once
// The player's control settings, kept in the preference store: mouse and pad look, invert Y.
// A plain record with a first start's defaults; Load reads the stored values (out-of-range ones
// fall back into range), Save writes them and bumps Revision so running schemes pick them up.
#include <string_view>

namespace Warden {

struct ControlSettings {
  // Keys in the preference store.
  static constexpr std::string_view MouseSensitivityKey = "MouseSens";
  static constexpr std::string_view MouseAimFactorKey = "MouseAimFactor";
  static constexpr std::string_view InvertYKey = "InvertY";
  static constexpr std::string_view PadSensitivityKey = "PadSens";

  /// Mouse look, degrees per count (one pixel of mouse motion), both axes alike.
  static constexpr float MinMouseSensitivity = 0.005f, MaxMouseSensitivity = 0.5f;
  float MouseSensitivity = 0.05f;
  /// Share of the mouse sensitivity while aiming.
  static constexpr float MinAimFactor = 0.1f, MaxAimFactor = 1.0f;
  float MouseAimFactor = 0.5f;
  /// Pushing the mouse or stick forward looks down instead of up.
  bool InvertY = false;
  /// Pad look at full deflection of the right stick, degrees per second.
  static constexpr float MinPadSensitivity = 30, MaxPadSensitivity = 540;
  float PadSensitivity = 180;

  /// The stored settings; absent keys take the defaults above.
  static ControlSettings Load();
  /// Writes every field (clamped into range) and bumps Revision.
  void Save() const;
  /// Counts Saves (and key binding changes) in this process, so readers know when to load again.
  static int Revision();
  /// Another stored control setting changed (the key bindings).
  static void NoteChanged();
};

}  // namespace Warden
