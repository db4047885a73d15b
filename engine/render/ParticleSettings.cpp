/*
 * Returns ready-made particle settings for several effects. Each function starts from the defaults
 * and overrides some fields, so whatever it leaves out follows a change of those defaults. The
 * muzzle flash, blood and explosion use bursts with a zero emission rate, while rain and the
 * ground marker set a rate.
 */
#include "engine/render/ParticleSettings.h"

namespace engine {

ParticleSettings ParticleSettings::MuzzleFlash() {
  ParticleSettings s;
  s.Duration = 0.1f;
  s.Looping = false;
  s.EmissionRate = 0;
  s.Bursts = {{0, 8}};
  s.Lifetime = {0.04f, 0.08f};
  s.Speed = {2, 6};
  s.Size = {0.08f, 0.2f};
  s.EndSizeScale = 0.3f;
  s.StartColor = {1, 0.85f, 0.4f, 1};
  // Alpha ends at 0, so the flash fades out instead of vanishing at full strength.
  s.EndColor = {1, 0.4f, 0.1f, 0};
  s.ConeAngle = 12;
  s.Additive = true;
  return s;
}

ParticleSettings ParticleSettings::Blood() {
  ParticleSettings s;
  s.Duration = 0.2f;
  s.Looping = false;
  s.EmissionRate = 0;
  s.Bursts = {{0, 20}};
  s.Lifetime = {0.3f, 0.6f};
  s.Speed = {1, 3};
  s.Size = {0.04f, 0.1f};
  s.StartColor = {0.6f, 0.02f, 0.02f, 1};
  s.EndColor = {0.35f, 0, 0, 0};
  s.GravityScale = 1;
  s.ConeAngle = 40;
  return s;
}

ParticleSettings ParticleSettings::Explosion() {
  ParticleSettings s;
  s.Duration = 0.5f;
  s.Looping = false;
  s.EmissionRate = 0;
  s.Bursts = {{0, 60}, {0.1f, 30}};
  s.Lifetime = {0.5f, 1.2f};
  s.Speed = {3, 9};
  s.Size = {0.5f, 1.5f};
  // Above 1 the particles grow with age, whereas the muzzle flash's 0.3 shrinks them.
  s.EndSizeScale = 2.5f;
  s.StartColor = {1, 0.7f, 0.25f, 1};
  s.EndColor = {0.2f, 0.2f, 0.2f, 0};
  s.GravityScale = -0.1f;  // smoke drifts up
  s.Shape = ParticleShape::Sphere;
  s.ShapeSize = Vector3(0.5f);
  s.Additive = true;
  return s;
}

ParticleSettings ParticleSettings::Rain() {
  ParticleSettings s;
  s.Duration = 5;
  s.EmissionRate = 300;
  s.Lifetime = {1.2f, 1.2f};
  // With no starting speed, the fall comes from gravity.
  s.Speed = {0, 0};
  s.Size = {0.03f, 0.05f};
  s.StartColor = {0.7f, 0.75f, 0.85f, 0.6f};
  // Equal to the start colour, so drops do not fade.
  s.EndColor = {0.7f, 0.75f, 0.85f, 0.6f};
  s.GravityScale = 1.5f;
  s.Shape = ParticleShape::Box;
  s.ShapeSize = {20, 0, 20};
  // A rate of 300 and a lifetime of 1.2 keep about 360 drops alive, well under this cap.
  s.MaxParticles = 1000;
  return s;
}

ParticleSettings ParticleSettings::GroundMarker() {
  ParticleSettings s;
  s.Duration = 1;
  s.EmissionRate = 12;
  s.Lifetime = {1, 1};
  s.Speed = {0.4f, 0.6f};
  s.Size = {0.3f, 0.3f};
  s.EndSizeScale = 0.2f;
  s.StartColor = {1, 0.85f, 0.1f, 1};
  s.EndColor = {1, 0.85f, 0.1f, 0};
  s.ConeAngle = 5;
  s.Additive = true;
  return s;
}

}  // namespace engine
