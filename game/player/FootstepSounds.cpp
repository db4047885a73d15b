/*
 * Turns a foot contact into a sound: a ray finds the ground object, its mesh material or terrain
 * layer gives a texture, and the surface table turns that texture into a random clip. A mesh
 * renderer takes precedence over a terrain on the same object. canPlaySound, cleared and restored
 * by BlockRoutine(), limits how often this path runs. A missing table, source, texture or surface
 * ends in silence.
 */
#include "game/player/FootstepSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "game/player/TerrainSurface.h"

namespace Warden {

using engine::Vector3;

void FootstepSounds::PlayFootstepSound() {
  if (!canPlaySound) return;
  // Armed before the ground test, so a step over a gap still silences the next one.
  StartRoutine(BlockRoutine());
  // Starts one unit up so that the ray does not begin inside the ground; on an upright character
  // GroundRayLength then leaves 0.3 units of reach below the feet.
  const Vector3 origin = transform()->Position() + transform()->Up();
  auto hit = gameObject()->GetScene()->GetService<engine::PhysicsWorld>().Raycast(origin, Vector3(0, -1, 0),
                                                                                  GroundRayLength, footstepLayers);
  if (!hit) return;
  engine::GameObject* ground = hit->Collider->gameObject();
  if (const auto* renderer = ground->GetComponent<engine::MeshRenderer>())
    PlayMeshSound(*renderer);
  else if (const auto* terrain = ground->GetComponent<engine::Terrain>())
    PlayTerrainSound(*terrain, hit->Point);
}

void FootstepSounds::PlaySound(engine::AudioSource& audioS, const engine::AudioClipPtr& clip, bool randomizePitch,
                               float randomPitchMin, float randomPitchMax) {
  audioS.SetClip(clip);
  if (randomizePitch) audioS.SetPitch(engine::Random::Range(randomPitchMin, randomPitchMax));
  audioS.Play();
}

engine::Routine FootstepSounds::BlockRoutine() {
  canPlaySound = false;
  float remaining = BlockTime;
  // With 0.1 s frames, remaining goes 0.15, 0.05, −0.05, so the flag comes back after two waits.
  while (remaining >= 0) {
    remaining -= GetTime().DeltaTime();
    co_await engine::NextFrame{};
  }
  canPlaySound = true;
}

void FootstepSounds::PlayMeshSound(const engine::MeshRenderer& renderer) {
  const auto& material = renderer.SharedMaterial();
  // No material means a null texture, which Find() matches to nothing.
  PlaySurface(material ? material->MainTexture.get() : nullptr, 0.9f, 1.0f);
}

void FootstepSounds::PlayTerrainSound(const engine::Terrain& terrain, const Vector3& point) {
  const int layer = TerrainSurface::GetTerrainTexture(GetEngine(), point);
  const auto& layers = terrain.Layers();
  if (layer >= static_cast<int>(layers.size())) return;
  // Terrain steps vary more in pitch than steps on meshes.
  PlaySurface(layers[layer].LayerTexture.get(), 0.9f, 1.1f);
}

void FootstepSounds::PlaySurface(const engine::Texture* texture, float pitchMin, float pitchMax) {
  if (!footsetpData || !audioSource) return;
  const TextureType* surface = footsetpData->Find(texture);
  if (!surface) return;
  const auto& clips = surface->footstepSounds;
  // Find() does not return a surface without clips, so there is at least one to choose from.
  PlaySound(*audioSource, clips[engine::Random::Range(0, static_cast<int>(clips.size()))], true, pitchMin, pitchMax);
}

}  // namespace Warden
