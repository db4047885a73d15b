/*
 * Keeps a weight, target and rate for each filter. Enable, Disable and Flash set the target
 * through FadeTo, and Advance moves the weights towards it as time passes.
 */
#include "engine/render/ImageEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

EffectPreset EffectPreset::DefaultFor(EffectKind kind) {
  switch (kind) {
    case EffectKind::HitFlash:
      return Colored({0.6f, 0.6f, 0.6f, 1});
    case EffectKind::BloodFlash:
      return Colored({0.55f, 0.0f, 0.0f, 1}, 0.1f);
    case EffectKind::ColorTint:
      return Colored({1.0f, 0.85f, 0.6f, 1});
    case EffectKind::SniperScope:
      return Colored(Color::Black(), 0.45f);
    default:
      return Full();
  }
}

void ImageEffects::FadeTo(EffectKind kind, float target, float seconds) {
  State& s = _states[Index(kind)];
  s.Target = Mathf::Clamp01(target);
  // Going from 0.2 to 1 over 2 seconds gives 0.4 per second. The floor keeps the rate above zero
  // when the weight is already at its target, so zero is left to mean an immediate change.
  s.Rate = seconds > 0 ? std::max(std::abs(s.Target - s.Weight), 1e-3f) / seconds : 0;
  if (s.Rate == 0) s.Weight = s.Target;
}

void ImageEffects::Enable(EffectKind kind, const EffectPreset& preset, float seconds) {
  _states[Index(kind)].Preset = preset;
  FadeTo(kind, preset.Intensity, seconds);
}

void ImageEffects::Disable(EffectKind kind, float seconds) { FadeTo(kind, 0, seconds); }

void ImageEffects::DisableAll() {
  for (State& s : _states) s.Weight = s.Target = s.Rate = 0;
}

void ImageEffects::Flash(EffectKind kind, const EffectPreset& preset, float seconds) {
  State& s = _states[Index(kind)];
  s.Preset = preset;
  // Must precede FadeTo, which derives the rate from the current weight.
  s.Weight = Mathf::Clamp01(preset.Intensity);
  FadeTo(kind, 0, seconds);
}

bool ImageEffects::AnyActive() const {
  // The target counts too, so a filter enabled with a fade is active before its weight first
  // moves.
  return std::any_of(_states.begin(), _states.end(), [](const State& s) { return s.Weight > 0 || s.Target > 0; });
}

void ImageEffects::Advance(float seconds) {
  for (State& s : _states) s.Weight = Mathf::MoveTowards(s.Weight, s.Target, s.Rate * seconds);
}

void ImageEffects::Update() { Advance(GetTime().UnscaledDeltaTime()); }

}  // namespace engine
