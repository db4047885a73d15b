/*
 * Maps each clip name to a recording, a volume and one of three ways to play it. PlaySound and
 * PlayCoinSound share the effects source, while PlayMusic and FadeOut share the music source and
 * pass the coming piece between them through _next and _fading. A saved "Sound" or "Music" of 0
 * keeps new clips of that kind from starting. PlayClip reaches a manager only after its Awake has
 * registered it.
 */
#include "game/mission/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

namespace Warden {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

void SoundManager::PlayClip(ClipName clip) {
  if (SoundManager* manager = Instance.Get()) manager->Play(clip);
}

void SoundManager::Play(ClipName clip) {
  using C = ClipName;
  // A number outside the enumeration matches no case and plays nothing.
  switch (clip) {
    case C::ClickBtnSound: return PlaySound(clickBtnSound, 1);
    case C::CloseBtnSound: return PlaySound(closeBtnSound, 1);
    case C::StartBtnSound: return PlaySound(startBtnSound, 1);
    // Goes through the exclusive path, so requests in quick succession do not pile up: one that
    // comes while the source is playing is dropped, not queued.
    case C::CountingCoinSound: return PlayCoinSound(countingCoinSound, 0.2f);
    case C::HeadshotSound: return PlaySound(headshotSound, 1);
    case C::EnemyKilledSound: return PlaySound(enemyKilledSound, 1);
    case C::PlayerDeathSound: return PlaySound(playerDeathSound, 1);
    case C::LootPickUpSound: return PlaySound(lootPickUpSound, 1);
    case C::HealthPickUpSound: return PlaySound(healthPickUpSound, 1);
    case C::PanelEnableSound: return PlaySound(panelEnableSound, 1);
    case C::LowHPSound: return PlaySound(lowHPSound, 1);
    case C::OutOfAmmoSound: return PlaySound(outOfAmmoSound, 1);
    case C::MissionStartSound: return PlaySound(missionStartSound, 1);
    case C::MissionAccompSound: return PlaySound(missionAccompSound, 1);
    case C::BulletShellFallSound: return PlaySound(bulletShellFallSound, 0.7f);
    case C::DryGunShotSound: return PlaySound(dryGunShotSound, 1);
    case C::HeadShotSoundEffect: return PlaySound(headShotSoundEffect, 1);
    case C::EnemyKilledSoundEffect: return PlaySound(enemyKilledSoundEffect, 1);
    case C::PanelMoveSound: return PlaySound(panelMoveSound, 1);
    case C::ZombieAttackSound: return PlayCoinSound(zombieAttackSound, 1);
    case C::ZombieHitSound: return PlaySound(zombieHitSound, 1);
    case C::TextTypeSound:
      // One of the two typing recordings is drawn per request, before PlayCoinSound decides
      // whether it may play.
      return PlayCoinSound(engine::Random::Range(0, 2) == 0 ? textTypeSound : textType2Sound, 0.15f);
    case C::LandingScreenMusic: return PlayMusic(landingScreenMusic, true, 0.4f);
    case C::DockyardBGMusic: return PlayMusic(dockyardBGMusic, true, 0.4f);
    case C::CityBGMusic: return PlayMusic(cityBGMusic, true, 0.4f);
    case C::DesertBGMusic: return PlayMusic(desertBGMusic, true, 0.4f);
    case C::MountainBGMusic: return PlayMusic(mountainBGMusic, true, 0.4f);
    case C::LoadingBGMusic: return PlayMusic(loadingBGMusic, true, 1);
    case C::GunSelectionBGMusic: return PlayMusic(gunSelectionBGMusic, true, 1);
    case C::PlayerSelectionBGMusic: return PlayMusic(playerSelectionBGMusic, true, 1);
    // The boolean is the loop flag: these two pieces play once, while the panel pieces below
    // repeat.
    case C::DefeatMusic: return PlayMusic(defeatMusic, false, 1);
    case C::VictoryMusic: return PlayMusic(victoryMusic, false, 1);
    case C::DefeatPanelMusic: return PlayMusic(defeatPanelMusic, true, 0.5f);
    case C::VictoryPanelMusic: return PlayMusic(victoryPanelMusic, true, 0.5f);
    case C::BulletPassSound:
      return PlaySound(bulletPassSound, 0.8f);
  }
}

void SoundManager::PlaySound(const engine::AudioClipPtr& recording, float volume) {
  engine::AudioSource* source = soundSource.Get();
  if (!source || !recording || Store().GetFloat("Sound", 1) == 0) return;
  source->SetVolume(volume);
  source->PlayOneShot(recording);
}

void SoundManager::PlayCoinSound(const engine::AudioClipPtr& recording, float volume) {
  engine::AudioSource* source = soundSource.Get();
  if (!source || !recording || Store().GetFloat("Sound", 1) == 0 || source->IsPlaying()) return;
  source->SetVolume(volume);
  source->SetClip(recording);
  source->Play();
}

void SoundManager::PlayMusic(const engine::AudioClipPtr& recording, bool loop, float volume) {
  engine::AudioSource* source = musicSource.Get();
  // A request made with "Music" at 0 ends here, before it can touch _next, so a fade already
  // running keeps its target.
  if (!source || !recording || Store().GetFloat("Music", 1) == 0) return;
  // One fade runs at a time, and a request during it only replaces _next. If A is fading out
  // towards B and C is asked for, B never starts and C follows A.
  if (_fading) {
    _next = Piece{recording, loop, volume};
    return;
  }
  // Checked after the fade test, because during a fade Clip() is still the outgoing piece; asking
  // for that piece again then has to queue it, or the fade would lead to another.
  if (recording == source->Clip()) return;
  if (source->IsPlaying()) {
    _next = Piece{recording, loop, volume};
    _fading = true;
    StartRoutine(FadeOut(1));
    return;
  }
  source->SetClip(recording);
  source->SetLoop(loop);
  source->SetVolume(volume);
  source->Play();
}

engine::Routine SoundManager::FadeOut(float fadeTime) {
  engine::AudioSource* source = musicSource.Get();
  const float start = source ? source->Volume() : 0;
  while (musicSource && musicSource->Volume() > 0) {
    // The step is a share of the starting volume, so the fade lasts about fadeTime however loud it
    // began: from 0.4 over 1 s, a frame of 0.1 s takes off 0.04.
    musicSource->SetVolume(musicSource->Volume() - start * GetTime().DeltaTime() / fadeTime);
    co_await engine::NextFrame{};
  }
  // Cleared before the source is checked. If the source vanished during the fade, a flag left set
  // would make PlayMusic queue later requests with no fade to start them.
  _fading = false;
  source = musicSource.Get();
  if (!source) co_return;
  source->Stop();
  // _next is read only now, after the last wait, so the latest request wins.
  source->SetClip(_next.recording);
  source->SetLoop(_next.loop);
  source->SetVolume(_next.volume);
  source->Play();
}

void SoundManager::SoundControl(float volume) {
  if (soundSource) soundSource->SetVolume(volume);
  // Saved even when there is no source to change.
  Store().SetFloat("Sound", volume);
}

void SoundManager::MusicControl(float volume) {
  if (musicSource) musicSource->SetVolume(volume);
  Store().SetFloat("Music", volume);
}

void SoundManager::LoadVolume(const char* key, engine::AudioSource* source, engine::Slider* slider) {
  float volume = 1;
  // A missing key is written as 1, so the first run leaves full volume in the store.
  if (Store().HasKey(key))
    volume = Store().GetFloat(key, 1);
  else
    Store().SetFloat(key, 1);
  if (source) source->SetVolume(volume);
  if (slider) slider->SetValueWithoutNotify(volume);
}

void SoundManager::Awake() {
  // Reached only while another manager is alive; returning here keeps this one from registering or
  // changing its sources and sliders.
  if (Instance && Instance.Get() != this) {
    GetEngine().Destroy(gameObject());
    return;
  }
  Instance = this;
  LoadVolume("Sound", soundSource.Get(), soundSlider.Get());
  LoadVolume("Music", musicSource.Get(), musicSlider.Get());
}

}  // namespace Warden
