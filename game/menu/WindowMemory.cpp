/*
 * Carries window placement and mode between runs: Load builds the settings for opening the window,
 * and Save writes the present state back. Vsync is only read here.
 */
#include "game/menu/WindowMemory.h"

#include "engine/platform/Display.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/menu/GraphicsSettings.h"

namespace Warden {

engine::WindowSettings WindowMemory::Load() {
  const auto& prefs = engine::PreferenceStore::Current();
  engine::WindowSettings w;
  w.Width = prefs.GetInt(WidthKey, 0);
  w.Height = prefs.GetInt(HeightKey, 0);
  // A position counts only as a pair; with one key missing, both coordinates keep their
  // WindowSettings defaults.
  if (prefs.HasKey(XKey) && prefs.HasKey(YKey)) {
    w.X = prefs.GetInt(XKey);
    w.Y = prefs.GetInt(YKey);
  }
  const GraphicsSettings graphics = GraphicsSettings::Load();
  w.Fullscreen = graphics.Fullscreen;
  w.Vsync = graphics.Vsync;
  return w;
}

void WindowMemory::Save(const engine::Display& display) {
  const engine::WindowPlacement& p = display.Windowed();
  auto& prefs = engine::PreferenceStore::Current();
  // Nothing was ever shown (headless, or no display): keep what was stored.
  if (p.Width <= 0 || p.Height <= 0) return;
  prefs.SetInt(XKey, p.X);
  prefs.SetInt(YKey, p.Y);
  prefs.SetInt(WidthKey, p.Width);
  prefs.SetInt(HeightKey, p.Height);
  // Stored under the GraphicsSettings key, so the window mode has one entry rather than a second
  // copy here.
  prefs.SetInt(GraphicsSettings::FullscreenKey, display.Fullscreen() ? 1 : 0);
}

}  // namespace Warden
