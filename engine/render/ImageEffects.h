#pragma once
// The camera's filter chain: each filter fades in and out to a weight the renderer applies in one pass.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// The filters, in the order the chain applies them.
enum class EffectKind {
  Glitch,
  RainDrops,
  NightVision,
  Thermal,
  Infrared,
  BlackAndWhite,
  ColorTint,
  Inversion,
  HitFlash,
  BloodFlash,
  SniperScope,
  Fade,
  WideScreenBars,
};
inline constexpr int EffectKindCount = 13;

/// How strong a filter is when fully on, and its colour and size where it has them.
struct EffectPreset {
  /// Weight when fully faded in, 0..1.
  float Intensity = 1.0f;
  /// Tint, fade, bar and flash colour.
  Color EffectColor = Color::Black();
  /// Bar height (fraction of the screen), scope radius (fraction of the short side), blood reach from the edges.
  float Amount = 0.12f;

  /// Fully on; half on; fully on in a colour (with an Amount).
  static EffectPreset Full() { return {}; }
  static EffectPreset Soft() { return {0.5f, Color::Black(), 0.12f}; }
  static EffectPreset Colored(const Color& color, float amount = 0.12f) { return {1.0f, color, amount}; }
  /// The usual look of a filter: grey hit flash, dark red blood reaching 0.1 in, black bars and fade, scope radius
  /// 0.45.
  static EffectPreset DefaultFor(EffectKind kind);
};

class ImageEffects : public Behaviour {
 public:
  /// Switches a filter on, fading in to the preset's intensity over `seconds` (0: at once).
  void Enable(EffectKind kind, const EffectPreset& preset, float seconds = 0);
  /// As above with the filter's default preset.
  void Enable(EffectKind kind, float seconds = 0) { Enable(kind, EffectPreset::DefaultFor(kind), seconds); }
  /// Fades a filter out over `seconds` (0: at once).
  void Disable(EffectKind kind, float seconds = 0);
  /// Every filter off at once.
  void DisableAll();
  /// A one-shot: the filter jumps to the preset's intensity and fades out over `seconds` (hit and blood flashes,
  /// glitch).
  void Flash(EffectKind kind, const EffectPreset& preset, float seconds);
  void Flash(EffectKind kind, float seconds) { Flash(kind, EffectPreset::DefaultFor(kind), seconds); }

  /// Current weight, 0..1 (0 is off).
  float Weight(EffectKind kind) const { return _states[Index(kind)].Weight; }
  /// Whether the filter is on or still fading out.
  bool IsActive(EffectKind kind) const { return Weight(kind) > 0 || _states[Index(kind)].Target > 0; }
  /// Whether any filter is on or fading out.
  bool AnyActive() const;
  /// The preset a filter was last switched on with.
  const EffectPreset& Preset(EffectKind kind) const { return _states[Index(kind)].Preset; }

  /// Moves weights by `seconds` of real time (Update passes the unscaled frame time, so pauses do not freeze them).
  void Advance(float seconds);
  /// Advances by the unscaled frame time.
  void Update() override;

 private:
  struct State {
    EffectPreset Preset;
    float Weight = 0;
    float Target = 0;
    float Rate = 0;  // weight per second; 0 means at once
  };
  static int Index(EffectKind kind) { return static_cast<int>(kind); }
  void FadeTo(EffectKind kind, float target, float seconds);

  std::array<State, EffectKindCount> _states{};
};

}  // namespace engine
