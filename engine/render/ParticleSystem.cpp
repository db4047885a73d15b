/*
 * Advances particles on the CPU and decides when new ones are born. Update feeds the frame time to
 * Simulate, which first ages, moves and removes the living and then walks the emission clock,
 * asking EmitDue for bursts and Emit for the steady rate. Both end in EmitOne, which draws a start
 * state from the settings and the system's own generator.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Mathf::Lerp(Settings.StartColor, Settings.EndColor, p.Age / p.Lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.Size * Mathf::Lerp(1.0f, Settings.EndSizeScale, p.Age / p.Lifetime);
}

void ParticleSystem::Awake() {
  _random.seed(static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u + 1);
  if (Settings.PlayOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(GetTime().DeltaTime()); }

void ParticleSystem::Play() {
  _playing = true;
  _cycleTime = 0;
  _emissionDebt = 0;
  EmitDue(-1, 0);  // bursts at time 0
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < Settings.MaxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  auto range = [this](Vector2 r) { return r.x + (r.y - r.x) * std::uniform_real_distribution<float>(0, 1)(_random); };
  auto signedUnit = [this] { return std::uniform_real_distribution<float>(-1, 1)(_random); };
  const Transform* t = transform();
  Particle p;
  Vector3 local(0), direction(0, 0, 1);
  switch (Settings.Shape) {
    case ParticleShape::Cone: {
      const float spread = std::tan(Settings.ConeAngle * Mathf::Deg2Rad);
      direction = glm::normalize(Vector3(signedUnit() * spread, signedUnit() * spread, 1));
      break;
    }
    case ParticleShape::Sphere: {
      Vector3 d(signedUnit(), signedUnit(), signedUnit());
      direction = glm::length(d) > 1e-4f ? glm::normalize(d) : Vector3(0, 1, 0);
      local = direction * Settings.ShapeSize.x * std::abs(signedUnit());
      break;
    }
    case ParticleShape::Box:
      local = {signedUnit() * Settings.ShapeSize.x, signedUnit() * Settings.ShapeSize.y,
               signedUnit() * Settings.ShapeSize.z};
      direction = {0, -1, 0};
      break;
  }
  // The start point follows the object's transform, yet a box's direction stays world down, so
  // rain falls straight under a tilted object.
  p.Position = t->TransformPoint(local);
  p.Velocity =
      (Settings.Shape == ParticleShape::Box ? direction : t->TransformDirection(direction)) * range(Settings.Speed);
  // The floor keeps Age / Lifetime finite in ColorOf and SizeOf.
  p.Lifetime = std::max(1e-3f, range(Settings.Lifetime));
  p.Size = range(Settings.Size);
  _particles.push_back(p);
}

// Open at `from` and closed at `to`, so a burst at 0.5 fires in the step 0..0.5 and not again in
// 0.5..1; a burst at 0 needs a `from` below 0.
void ParticleSystem::EmitDue(float from, float to) {
  for (const ParticleBurst& b : Settings.Bursts)
    if (b.Time > from && b.Time <= to) Emit(b.Count);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  const Vector3 gravity(0, -9.81f * Settings.GravityScale, 0);
  for (Particle& p : _particles) {
    p.Age += seconds;
    p.Velocity += gravity * seconds;
    p.Position += p.Velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
  if (!_playing) return;
  float remaining = seconds;
  while (remaining > 0 && _playing) {
    // Cut at the cycle's end: with Duration 1 and _cycleTime 0.9, 0.3 seconds run as 0.1 and then
    // 0.2 of the next cycle. The floor keeps the loop moving when Duration is 0.
    const float step = std::min(remaining, std::max(1e-4f, Settings.Duration - _cycleTime));
    EmitDue(_cycleTime, _cycleTime + step);
    // Carries fractions between frames: at 10 a second and steps of 0.016 s the debt grows by
    // 0.16, so the seventh step emits one and keeps 0.12.
    _emissionDebt += Settings.EmissionRate * step;
    const int whole = static_cast<int>(_emissionDebt);
    _emissionDebt -= whole;
    Emit(whole);
    _cycleTime += step;
    remaining -= step;
    if (_cycleTime >= Settings.Duration) {
      if (Settings.Looping) {
        _cycleTime = 0;
        EmitDue(-1, 0);
      } else {
        _playing = false;
      }
    }
  }
}

void ParticleSystem::OnActivated() { ActiveComponents<ParticleSystem>::Join(*this, _listed); }

void ParticleSystem::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
