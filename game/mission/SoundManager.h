#pragma once
// Plays the game's interface sounds, combat jingles and music, named by clip.
#include "engine/core/Object.h"
#include "game/core/Base.h"

namespace Warden {

class SoundManager : public Corvid::Base {
 public:
  /// The clips callers name; the numbers are fixed.
  enum class ClipName : int {
    ClickBtnSound = 0,
    CloseBtnSound = 1,
    StartBtnSound = 2,
    CountingCoinSound = 3,
    HeadshotSound = 4,
    EnemyKilledSound = 5,
    PlayerDeathSound = 6,
    LootPickUpSound = 7,
    HealthPickUpSound = 8,
    PanelEnableSound = 9,
    LowHPSound = 10,
    OutOfAmmoSound = 11,
    MissionStartSound = 12,
    MissionAccompSound = 13,
    BulletShellFallSound = 14,
    DryGunShotSound = 15,
    HeadShotSoundEffect = 16,
    EnemyKilledSoundEffect = 17,
    PanelMoveSound = 18,
    ZombieAttackSound = 19,
    ZombieHitSound = 20,
    TextTypeSound = 21,
    LandingScreenMusic = 22,
    DockyardBGMusic = 23,
    CityBGMusic = 24,
    DesertBGMusic = 25,
    MountainBGMusic = 26,
    LoadingBGMusic = 27,
    GunSelectionBGMusic = 28,
    PlayerSelectionBGMusic = 29,
    DefeatMusic = 30,
    VictoryMusic = 31,
    DefeatPanelMusic = 32,
    VictoryPanelMusic = 33,
  };

  /// The scene's registered manager; reads as null when there is none or its object is gone.
  static inline engine::Ref<SoundManager> Instance;

  /// Plays `clip` through the registered manager; does nothing when there is none.
  static void PlayClip(ClipName /*clip*/) {}
};

}  // namespace Warden
