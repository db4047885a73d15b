/*
 * Gathers an entry for the synthesized clips and hands out the list. All runs the clip makers
 * first, whose new clips arrive through Add, and then copies the list; one mutex guards both.
 */
#include "content/sounds/SoundCatalog.h"

#include <mutex>

#include "content/prefabs/players/SoldierSounds.h"
#include "content/prefabs/vehicles/VehicleSounds.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponSounds.h"
#include "content/sounds/EffectSounds.h"
#include "content/sounds/FootstepClips.h"
#include "content/sounds/MusicPieces.h"

namespace content {
namespace {
std::mutex lock;
// Built on first use, so it exists even if a clip is made during static initialisation.
std::vector<SoundCatalog::Entry>& Entries() {
  static std::vector<SoundCatalog::Entry> entries;
  return entries;
}

void MakeEverything() {
  EffectSounds::All();
  MusicPieces::All();
  for (const WeaponDesign& w : WeaponCatalog::All()) WeaponSounds::Shots(w);
  WeaponSounds::Reload();
  WeaponSounds::Dry();
  WeaponSounds::GrenadeBlast();
  VehicleSounds::EngineIdle();
  VehicleSounds::Explosion();
  VehicleSounds::Rotor();
  SoldierSounds::All();
  for (FootstepClips::Surface s : FootstepClips::Surfaces) FootstepClips::Steps(s);
}
}  // namespace

std::vector<SoundCatalog::Entry> SoundCatalog::All() {
  MakeEverything();
  // Locked only after the makers have run: they reach Add, which takes this same non-recursive
  // mutex, so locking earlier would deadlock.
  std::lock_guard guard(lock);
  return Entries();
}

void SoundCatalog::Add(Entry entry) {
  std::lock_guard guard(lock);
  Entries().push_back(std::move(entry));
}

}  // namespace content
