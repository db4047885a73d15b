/*
 * Carries the picture settings from the preference store to the renderer, display and clock, and
 * steps through the choices for a menu. Load checks what it reads, while Save and Apply use the
 * fields unchecked. Changing a field has no effect on the engine until Apply is called, and does
 * not persist until Save is.
 */
#include "game/menu/GraphicsSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"

namespace Warden {

namespace {

// Low drops the sun's shadows as well as the costly finish; Medium keeps the shadows.
engine::RenderOptions RenderOptionsOf(GraphicsSettings::Quality preset) {
  switch (preset) {
    case GraphicsSettings::Quality::Low: {
      auto options = engine::RenderOptions::Low();
      options.Shadows = false;
      return options;
    }
    case GraphicsSettings::Quality::Medium:
      // Medium differs from Low only in leaving the shadow option as RenderOptions::Low sets it.
      return engine::RenderOptions::Low();
    case GraphicsSettings::Quality::High:
      break;
  }
  return engine::RenderOptions::High();
}

}  // namespace

GraphicsSettings GraphicsSettings::Load() {
  const auto& prefs = engine::PreferenceStore::Current();
  GraphicsSettings s;
  const int preset = prefs.GetInt(QualityKey, static_cast<int>(s.Preset));
  // The range is checked before the cast, so a stored 7 leaves the preset at High.
  if (preset >= 0 && preset <= static_cast<int>(Quality::High)) s.Preset = static_cast<Quality>(preset);
  // Only a stored 1 reads as on; the fallbacks give windowed mode and vsync on when the keys are
  // absent.
  s.Fullscreen = prefs.GetInt(FullscreenKey, 0) == 1;
  s.Vsync = prefs.GetInt(VsyncKey, 1) == 1;
  const int cap = prefs.GetInt(FrameCapKey, s.FrameCap);
  if (std::find(FrameCaps.begin(), FrameCaps.end(), cap) != FrameCaps.end()) s.FrameCap = cap;
  return s;
}

void GraphicsSettings::Save() const {
  auto& prefs = engine::PreferenceStore::Current();
  prefs.SetInt(QualityKey, static_cast<int>(Preset));
  prefs.SetInt(FullscreenKey, Fullscreen ? 1 : 0);
  prefs.SetInt(VsyncKey, Vsync ? 1 : 0);
  prefs.SetInt(FrameCapKey, FrameCap);
}

void GraphicsSettings::Apply(engine::Engine& engine) const {
  engine.GetService<engine::Renderer>().SetOptions(RenderOptionsOf(Preset));
  auto& display = engine.GetService<engine::Display>();
  display.SetFullscreen(Fullscreen);
  display.SetVsync(Vsync);
  // The settings express "no cap" as 0, but the clock is given −1 for it.
  engine.GetTime().SetTargetFrameRate(FrameCap > 0 ? FrameCap : -1);
}

std::string_view GraphicsSettings::NameOf(Quality preset) {
  switch (preset) {
    case Quality::Low:
      return "LOW";
    case Quality::Medium:
      return "MEDIUM";
    case Quality::High:
      return "HIGH";
  }
  return "HIGH";
}

GraphicsSettings::Quality GraphicsSettings::Next(Quality preset) {
  // High is 2, so (2 + 1) % 3 = 0 gives Low. The 3 is the number of presets and must change with
  // the enum.
  return static_cast<Quality>((static_cast<int>(preset) + 1) % 3);
}

int GraphicsSettings::NextFrameCap(int cap) {
  const auto* it = std::find(FrameCaps.begin(), FrameCaps.end(), cap);
  // The first test stops the increment from running on the end position. A cap of 30 gives 60,
  // while 144, the last, and 45, not offered, both give 0.
  if (it == FrameCaps.end() || ++it == FrameCaps.end()) return FrameCaps.front();
  return *it;
}

}  // namespace Warden
