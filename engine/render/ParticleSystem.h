#pragma once
// CPU particles simulated in world space in game time, drawn as camera-facing quads.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ListPlace.h"
#include "engine/render/ParticleSettings.h"

namespace engine {

struct Particle {
  Vector3 Position{0};
  Vector3 Velocity{0};
  float Age = 0;
  float Lifetime = 1;
  /// Size at birth in world units.
  float Size = 0.1f;
};

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  /// A system with these settings (see the presets on ParticleSettings).
  explicit ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {}

  /// Changes apply to particles emitted from now on.
  ParticleSettings Settings;

  /// Starts (or restarts) emitting from the start of a cycle.
  void Play();
  /// Stops emitting; living particles finish their lives.
  void Stop();
  /// Removes every living particle.
  void Clear();
  /// Emits `count` particles now (capped at MaxParticles).
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  /// Whether it emits or still has living particles.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  /// Living particles and their state.
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// A particle's colour and size at its age (start to end over its life).
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  /// Advances by `seconds`: ages, moves and emits (Update calls this with the frame time).
  void Simulate(float seconds);

  /// Plays when PlayOnAwake is set.
  void Awake() override;
  /// Simulates the scaled frame time, so particles freeze with the game.
  void Update() override;

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
  void EmitOne();
  void EmitDue(float from, float to);

  std::vector<Particle> _particles;
  float _cycleTime = 0;
  float _emissionDebt = 0;
  bool _playing = false;
  // Its own generator: visual randomness must not shift the game's seeded sequence.
  std::minstd_rand _random{0x5eed};
};

}  // namespace engine
