#pragma once
// Plays the game's interface sounds, combat jingles and music, named by clip, through one
// effects source and one music source, and keeps the saved effects and music volumes.
//
// One live manager serves at a time: a manager created while another live one is registered
// destroys its own object and the registered one keeps serving; a manager whose scene replaced
// the old one finds the registration empty (the old object is gone) and takes it over.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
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
    BulletPassSound = 34,
  };

  /// The scene's registered manager; reads as null when there is none or its object is gone.
  static inline engine::Ref<SoundManager> Instance;

  /// Plays `clip` through the registered manager; does nothing when there is none.
  static void PlayClip(ClipName clip);

  /// Settings sliders kept in step with the saved volumes (optional).
  engine::Ref<engine::Slider> soundSlider;
  engine::Ref<engine::Slider> musicSlider;
  /// The effects source and the music source.
  engine::Ref<engine::AudioSource> soundSource;
  engine::Ref<engine::AudioSource> musicSource;

  // One recording per clip; a missing one plays nothing.
  engine::AudioClipPtr clickBtnSound, closeBtnSound, startBtnSound, countingCoinSound, headshotSound, enemyKilledSound,
      playerDeathSound, lootPickUpSound, healthPickUpSound, panelEnableSound, lowHPSound, outOfAmmoSound,
      missionStartSound, missionAccompSound, headShotSoundEffect, enemyKilledSoundEffect, bulletShellFallSound,
      dryGunShotSound, panelMoveSound, zombieAttackSound, zombieHitSound, textTypeSound, textType2Sound,
      bulletPassSound;
  engine::AudioClipPtr landingScreenMusic, dockyardBGMusic, cityBGMusic, desertBGMusic, mountainBGMusic,
      loadingBGMusic, gunSelectionBGMusic, playerSelectionBGMusic, defeatMusic, victoryMusic, defeatPanelMusic,
      victoryPanelMusic;

  /// Plays `clip` on this manager as its table says (effect, exclusive effect or music).
  void Play(ClipName clip);
  /// Effect: plays `recording` once at `volume` over whatever plays, unless "Sound" is 0.
  void PlaySound(const engine::AudioClipPtr& recording, float volume);
  /// Exclusive effect: plays `recording` at `volume` only while the effects source is silent.
  void PlayCoinSound(const engine::AudioClipPtr& recording, float volume);
  /// Music: starts `recording` unless "Music" is 0 or it is already the current piece; a piece
  /// that plays fades out over 1 s first. A request during a fade replaces the piece it leads to.
  void PlayMusic(const engine::AudioClipPtr& recording, bool loop, float volume);
  /// Effects volume 0..1, saved as "Sound" (bound to `soundSlider`).
  void SoundControl(float volume);
  /// Music volume 0..1, saved as "Music" (bound to `musicSlider`).
  void MusicControl(float volume);

  /// Registers (or gives way to a live manager) and applies the saved volumes.
  void Awake() override;

 private:
  struct Piece {
    engine::AudioClipPtr recording;
    bool loop = false;
    float volume = 1;
  };
  /// Lowers the music over `fadeTime` scaled seconds, then starts `_next`.
  engine::Routine FadeOut(float fadeTime);
  static void LoadVolume(const char* key, engine::AudioSource* source, engine::Slider* slider);

  bool _fading = false;
  Piece _next;
};

}  // namespace Warden
