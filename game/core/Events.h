#pragma once
// The registry of the game's events: one process-wide event per field, named after the field.
// Events are never recreated or cleared, not even on a scene load; every subscriber removes
// the handlers it added before it goes away.
//
//   Corvid::Events::GamePaused += Corvid::Handler(this, &Pause::Show);
//   Corvid::Events::GamePaused -= Corvid::Handler(this, &Pause::Show);
//   Corvid::Events::GamePaused.Call();
#include <span>

#include "game/core/Event.h"

namespace Warden {
class EnemyBehaviour;
class EnemyBullet;
class PlayerWeapon;
class ZombieBehaviour;
}  // namespace Warden

// Declares one event whose name is its field name, constant-initialised so that it is usable
// from any other static initialiser.
#define CORVID_EVENT(Type, Name) \
  static constinit inline Type Name { #Name }

namespace Corvid {

class Events {
 public:
  Events() = delete;

  /// The application lost focus or went to the background.
  CORVID_EVENT(Event<>, ApplicationPaused);
  /// The application regained focus or came back from the background.
  CORVID_EVENT(Event<>, ApplicationResumed);
  /// The engine finished loading a scene (any scene, any mode).
  CORVID_EVENT(Event<>, SceneLoaded);
  /// An enemy soldier started. Payload: that soldier.
  CORVID_EVENT(Event<Warden::EnemyBehaviour*>, EnemyCreated);
  /// An enemy soldier entered its death state. Payload: that soldier.
  CORVID_EVENT(Event<Warden::EnemyBehaviour*>, EnemyKilled);
  /// A bullet hit an enemy soldier's head.
  CORVID_EVENT(Event<>, EnemyHeadshot);
  /// An enemy soldier's health bar saw it die.
  CORVID_EVENT(Event<>, EnemyKilledVFX);
  /// The mission was paused.
  CORVID_EVENT(Event<>, GamePaused);
  /// The mission was resumed.
  CORVID_EVENT(Event<>, GameResumed);
  /// The mission's result panel is due.
  CORVID_EVENT(Event<>, GameFinished);
  /// The mission was completed and booked.
  CORVID_EVENT(Event<>, GameCompleted);
  /// The mission is being replayed.
  CORVID_EVENT(Event<>, GameReplay);
  /// The menu scene is being loaded from a mission.
  CORVID_EVENT(Event<>, GameLoadHomeScene);
  /// A scene load is about to start.
  CORVID_EVENT(Event<>, SceneUnload);
  /// The player may be revived (nothing raises it).
  CORVID_EVENT(Event<>, GameWaitForRevive);
  /// The player fired with no ammunition left.
  CORVID_EVENT(Event<>, GameOutOfAmmo);
  /// The last enemy soldier died; the victory slow motion ran.
  CORVID_EVENT(Event<>, GameVictory);
  /// The mission was lost.
  CORVID_EVENT(Event<>, GameDefeat);
  /// Input asks the player to jump.
  CORVID_EVENT(Event<>, JumpRequested);
  /// Input asks the player to crouch or stand.
  CORVID_EVENT(Event<>, CrouchRequested);
  /// Input asks the player to fire.
  CORVID_EVENT(Event<>, FireRequested);
  /// Something asks the player to reload.
  CORVID_EVENT(Event<>, ReloadRequested);
  /// Input asks the player to toggle aiming.
  CORVID_EVENT(Event<>, AimActivateRequested);
  /// The weapon chooser should open.
  CORVID_EVENT(Event<>, WeaponChooseStartRequest);
  /// The desktop weapon chooser should close.
  CORVID_EVENT(Event<>, WeaponChooseFinishRequest);
  /// Asks the player to swap to a weapon slot. Payload: the weapon slot index.
  CORVID_EVENT(Event<int>, SwapWeaponRequested);
  /// Asks the player to drop a weapon slot. Payload: the weapon slot index.
  CORVID_EVENT(Event<int>, DropWeaponRequested);
  /// Input asks the player to board or leave a vehicle.
  CORVID_EVENT(Event<>, UseVehicleRequested);
  /// Input asks the player to start a grenade throw.
  CORVID_EVENT(Event<>, GrenadeStartThrowRequest);
  /// Input asks the player to release a grenade.
  CORVID_EVENT(Event<>, GrenadeFinishThrowRequest);
  /// The completion panel is due after the victory.
  CORVID_EVENT(Event<>, GameCompleteRequested);
  /// Input asks to pause the mission.
  CORVID_EVENT(Event<>, GamePauseRequested);
  /// The pause panel asks to resume the mission.
  CORVID_EVENT(Event<>, GameResumeRequested);
  /// A panel asks to replay the mission.
  CORVID_EVENT(Event<>, GameReplayRequested);
  /// A panel asks to go back to the menu scene.
  CORVID_EVENT(Event<>, GameLoadHomeSceneRequested);
  /// The completion panel asks for the next mission.
  CORVID_EVENT(Event<>, GameNextMissionRequested);
  /// The revive panel asks to revive the player.
  CORVID_EVENT(Event<>, GamePlayerReviveRequested);
  /// Asks for an ammunition refill (nothing raises it).
  CORVID_EVENT(Event<>, GameAmmoRefillRequested);
  /// The menu asks for the landing screen.
  CORVID_EVENT(Event<>, RequestLandingScreen);
  /// The menu asks for the mission selection.
  CORVID_EVENT(Event<>, RequestMisions);
  /// The menu asks for the main menu panel.
  CORVID_EVENT(Event<>, RequestMenu);
  /// The menu asks for the daily reward (nothing raises it).
  CORVID_EVENT(Event<>, RequestDailyReward);
  /// The menu asks for the settings panel.
  CORVID_EVENT(Event<>, RequestMenuSettings);
  /// The menu asks for the weapon shop.
  CORVID_EVENT(Event<>, RequestMenuWeapon);
  /// The menu asks for the profile panel.
  CORVID_EVENT(Event<>, RequestMenuProfile);
  /// The menu asks for the character choice.
  CORVID_EVENT(Event<>, RequestMenuPlayers);
  /// The menu asks for the map choice.
  CORVID_EVENT(Event<>, RequestMenuLocation);
  /// The menu asks to load a scene. Payload: the scene's build index.
  CORVID_EVENT(Event<int>, RequestMenuDownloading);
  /// The menu asks for its click sound.
  CORVID_EVENT(Event<>, MenuClickSound);
  /// The player started aiming.
  CORVID_EVENT(Event<>, PlayerAimActivated);
  /// The player stopped aiming.
  CORVID_EVENT(Event<>, PlayerAimDeactivated);
  /// The player started a grenade throw.
  CORVID_EVENT(Event<>, PlayerStartGrenadeThrow);
  /// The player's grenade left the hand.
  CORVID_EVENT(Event<>, PlayerFinishGreandeThrow);
  /// The player picked up a weapon. Payload: that weapon.
  CORVID_EVENT(Event<Warden::PlayerWeapon*>, PlayerPickedUpWeapon);
  /// The player dropped a weapon. Payload: that weapon.
  CORVID_EVENT(Event<Warden::PlayerWeapon*>, PlayerDropWeapon);
  /// The player put the weapon away.
  CORVID_EVENT(Event<>, PlayerHideWeapon);
  /// The player took the weapon out.
  CORVID_EVENT(Event<>, PlayerShowWeapon);
  /// The player changed weapons (nothing raises it).
  CORVID_EVENT(Event<>, PlayerChangedWeapon);
  /// The player finished reloading.
  CORVID_EVENT(Event<>, PlayerReloaded);
  /// The player stood up.
  CORVID_EVENT(Event<>, PlayerStand);
  /// The player crouched.
  CORVID_EVENT(Event<>, PlayerCrouch);
  /// The player fired (or the magazine count changed).
  CORVID_EVENT(Event<>, PlayerFire);
  /// The player died.
  CORVID_EVENT(Event<>, PlayerDied);
  /// The player was revived.
  CORVID_EVENT(Event<>, PlayerRevived);
  /// The player picked up an ammunition pack.
  CORVID_EVENT(Event<>, GotAmmoPackLoot);
  /// A vehicle came within the player's reach.
  CORVID_EVENT(Event<>, PlayerDetectVehicle);
  /// No vehicle is within the player's reach any more.
  CORVID_EVENT(Event<>, PlayerUndetectVehicle);
  /// The player boarded a vehicle.
  CORVID_EVENT(Event<>, PlayerGetInVehicle);
  /// The player left a vehicle.
  CORVID_EVENT(Event<>, PlayerGetOutVehicle);
  /// The player's hit points changed.
  CORVID_EVENT(Event<>, PlayerChangedHP);
  /// An enemy bullet hit the player. Payload: that bullet.
  CORVID_EVENT(Event<Warden::EnemyBullet*>, PlayerBulletHit);
  /// A zombie struck the player. Payload: that zombie.
  CORVID_EVENT(Event<Warden::ZombieBehaviour*>, PlayerZombieHit);
  /// A zombie started. Payload: that zombie.
  CORVID_EVENT(Event<Warden::ZombieBehaviour*>, ZombieCreated);
  /// A zombie entered its death state. Payload: that zombie.
  CORVID_EVENT(Event<Warden::ZombieBehaviour*>, ZobmieKilled);
  /// A bullet hit a zombie's head.
  CORVID_EVENT(Event<>, ZombieHeadshot);

  /// Every event above, in declaration order.
  static std::span<IEvent* const> All();
};

}  // namespace Corvid

#undef CORVID_EVENT
