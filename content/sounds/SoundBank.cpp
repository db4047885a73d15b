/*
 * Gives a sound manager its recordings and builds the scene object that plays them. Place creates
 * the object, adds the manager and two audio sources, links them, and then has Equip fill the
 * recording fields from the effect and music makers. The music clips are shared and deferred, so
 * equipping another manager hands out the same pieces without rendering them.
 */
#include "content/sounds/SoundBank.h"

#include "content/sounds/EffectSounds.h"
#include "content/sounds/MusicPieces.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/mission/SoundManager.h"

namespace content {

// Plain assignments, so a second call just overwrites the fields. A recording field added to the
// manager keeps its own default until it gets a line here.
void SoundBank::Equip(Warden::SoundManager& m) {
  using E = EffectSounds;
  using M = MusicPieces;
  m.clickBtnSound = E::Click();
  m.closeBtnSound = E::Close();
  m.startBtnSound = E::Start();
  m.countingCoinSound = E::CountingCoin();
  m.headshotSound = E::Headshot();
  m.enemyKilledSound = E::EnemyKilled();
  m.playerDeathSound = E::PlayerDeath();
  m.lootPickUpSound = E::LootPickUp();
  m.healthPickUpSound = E::HealthPickUp();
  m.panelEnableSound = E::PanelEnable();
  m.lowHPSound = E::LowHP();
  m.outOfAmmoSound = E::OutOfAmmo();
  m.missionStartSound = E::MissionStart();
  m.missionAccompSound = E::MissionAccomplished();
  // Headshots and kills each fill two fields from different makers: this pair and the similarly
  // named pair above. Swapping them would still compile.
  m.headShotSoundEffect = E::HeadShotEffect();
  m.enemyKilledSoundEffect = E::EnemyKilledEffect();
  m.bulletShellFallSound = E::BulletShellFall();
  m.dryGunShotSound = E::DryGunShot();
  m.panelMoveSound = E::PanelMove();
  m.zombieAttackSound = E::ZombieAttack();
  m.bulletPassSound = E::BulletPass();
  m.zombieHitSound = E::ZombieHit();
  m.textTypeSound = E::TextType();
  m.textType2Sound = E::TextType2();
  m.landingScreenMusic = M::LandingScreen();
  m.dockyardBGMusic = M::Dockyard();
  m.cityBGMusic = M::City();
  m.desertBGMusic = M::Desert();
  m.mountainBGMusic = M::Mountain();
  m.loadingBGMusic = M::Loading();
  m.gunSelectionBGMusic = M::GunSelection();
  m.playerSelectionBGMusic = M::PlayerSelection();
  m.defeatMusic = M::Defeat();
  m.victoryMusic = M::Victory();
  m.defeatPanelMusic = M::DefeatPanel();
  m.victoryPanelMusic = M::VictoryPanel();
}

Warden::SoundManager& SoundBank::Place(engine::Engine& e) {
  engine::GameObject* g = e.CreateGameObject("SoundManager");
  auto* manager = g->AddComponent<Warden::SoundManager>();
  // Both sources have the same type, so a lookup by type could not tell them apart; the two
  // pointers set below fix their roles.
  auto* effects = g->AddComponent<engine::AudioSource>();
  auto* music = g->AddComponent<engine::AudioSource>();
  effects->SetPlayOnAwake(false);
  music->SetPlayOnAwake(false);
  manager->soundSource = effects;
  manager->musicSource = music;
  Equip(*manager);
  return *manager;
}

}  // namespace content
