#pragma once
// The game's events, declared once: X(Type, Name) for each, in the order Events::All() lists
// them. Events.h makes one field per entry, Events.cpp the list of all of them. A payload type
// with a comma in it needs an alias first (a macro argument cannot hold the comma).
//
// Each event's payload is what its comment names; the others carry nothing.

namespace Warden {
class EnemyBehaviour;
class EnemyBullet;
class PlayerWeapon;
class ZombieBehaviour;
}  // namespace Warden

#define CORVID_EVENT_LIST(X)                                                      \
  /* The application lost focus or went to the background. */                     \
  X(Event<>, ApplicationPaused)                                                   \
  /* The application regained focus or came back from the background. */          \
  X(Event<>, ApplicationResumed)                                                  \
  /* The engine finished loading a scene (any scene, any mode). */                \
  X(Event<>, SceneLoaded)                                                         \
  /* An enemy soldier started. Payload: that soldier. */                          \
  X(Event<Warden::EnemyBehaviour*>, EnemyCreated)                                 \
  /* An enemy soldier entered its death state. Payload: that soldier. */          \
  X(Event<Warden::EnemyBehaviour*>, EnemyKilled)                                  \
  /* A bullet hit an enemy soldier's head. */                                     \
  X(Event<>, EnemyHeadshot)                                                       \
  /* An enemy soldier's health bar saw it die. */                                 \
  X(Event<>, EnemyKilledVFX)                                                      \
  /* The mission was paused. */                                                   \
  X(Event<>, GamePaused)                                                          \
  /* The mission was resumed. */                                                  \
  X(Event<>, GameResumed)                                                         \
  /* The mission's result panel is due. */                                        \
  X(Event<>, GameFinished)                                                        \
  /* The mission was completed and booked. */                                     \
  X(Event<>, GameCompleted)                                                       \
  /* The mission is being replayed. */                                            \
  X(Event<>, GameReplay)                                                          \
  /* The menu scene is being loaded from a mission. */                            \
  X(Event<>, GameLoadHomeScene)                                                   \
  /* A scene load is about to start. */                                           \
  X(Event<>, SceneUnload)                                                         \
  /* The player may be revived (nothing raises it). */                            \
  X(Event<>, GameWaitForRevive)                                                   \
  /* The player fired with no ammunition left. */                                 \
  X(Event<>, GameOutOfAmmo)                                                       \
  /* The last enemy soldier died; the victory slow motion ran. */                 \
  X(Event<>, GameVictory)                                                         \
  /* The mission was lost. */                                                     \
  X(Event<>, GameDefeat)                                                          \
  /* Input asks the player to jump. */                                            \
  X(Event<>, JumpRequested)                                                       \
  /* Input asks the player to crouch or stand. */                                 \
  X(Event<>, CrouchRequested)                                                     \
  /* Input asks the player to fire. */                                            \
  X(Event<>, FireRequested)                                                       \
  /* Something asks the player to reload. */                                      \
  X(Event<>, ReloadRequested)                                                     \
  /* Input asks the player to toggle aiming. */                                   \
  X(Event<>, AimActivateRequested)                                                \
  /* The weapon chooser should open. */                                           \
  X(Event<>, WeaponChooseStartRequest)                                            \
  /* The desktop weapon chooser should close. */                                  \
  X(Event<>, WeaponChooseFinishRequest)                                           \
  /* Asks the player to swap to a weapon slot. Payload: the weapon slot index. */ \
  X(Event<int>, SwapWeaponRequested)                                              \
  /* Asks the player to drop a weapon slot. Payload: the weapon slot index. */    \
  X(Event<int>, DropWeaponRequested)                                              \
  /* Input asks the player to board or leave a vehicle. */                        \
  X(Event<>, UseVehicleRequested)                                                 \
  /* Input asks the player to start a grenade throw. */                           \
  X(Event<>, GrenadeStartThrowRequest)                                            \
  /* Input asks the player to release a grenade. */                               \
  X(Event<>, GrenadeFinishThrowRequest)                                           \
  /* The completion panel is due after the victory. */                            \
  X(Event<>, GameCompleteRequested)                                               \
  /* Input asks to pause the mission. */                                          \
  X(Event<>, GamePauseRequested)                                                  \
  /* The pause panel asks to resume the mission. */                               \
  X(Event<>, GameResumeRequested)                                                 \
  /* A panel asks to replay the mission. */                                       \
  X(Event<>, GameReplayRequested)                                                 \
  /* A panel asks to go back to the menu scene. */                                \
  X(Event<>, GameLoadHomeSceneRequested)                                          \
  /* The completion panel asks for the next mission. */                           \
  X(Event<>, GameNextMissionRequested)                                            \
  /* The revive panel asks to revive the player. */                               \
  X(Event<>, GamePlayerReviveRequested)                                           \
  /* Asks for an ammunition refill (nothing raises it). */                        \
  X(Event<>, GameAmmoRefillRequested)                                             \
  /* The menu asks for the landing screen. */                                     \
  X(Event<>, RequestLandingScreen)                                                \
  /* The menu asks for the mission selection. */                                  \
  X(Event<>, RequestMisions)                                                      \
  /* The menu asks for the main menu panel. */                                    \
  X(Event<>, RequestMenu)                                                         \
  /* The menu asks for the daily reward (nothing raises it). */                   \
  X(Event<>, RequestDailyReward)                                                  \
  /* The menu asks for the settings panel. */                                     \
  X(Event<>, RequestMenuSettings)                                                 \
  /* The menu asks for the weapon shop. */                                        \
  X(Event<>, RequestMenuWeapon)                                                   \
  /* The menu asks for the profile panel. */                                      \
  X(Event<>, RequestMenuProfile)                                                  \
  /* The menu asks for the character choice. */                                   \
  X(Event<>, RequestMenuPlayers)                                                  \
  /* The menu asks for the map choice. */                                         \
  X(Event<>, RequestMenuLocation)                                                 \
  /* The menu asks to load a scene. Payload: the scene's build index. */          \
  X(Event<int>, RequestMenuDownloading)                                           \
  /* The menu asks for its click sound. */                                        \
  X(Event<>, MenuClickSound)                                                      \
  /* The player started aiming. */                                                \
  X(Event<>, PlayerAimActivated)                                                  \
  /* The player stopped aiming. */                                                \
  X(Event<>, PlayerAimDeactivated)                                                \
  /* The player started a grenade throw. */                                       \
  X(Event<>, PlayerStartGrenadeThrow)                                             \
  /* The player's grenade left the hand. */                                       \
  X(Event<>, PlayerFinishGreandeThrow)                                            \
  /* The player picked up a weapon. Payload: that weapon. */                      \
  X(Event<Warden::PlayerWeapon*>, PlayerPickedUpWeapon)                           \
  /* The player dropped a weapon. Payload: that weapon. */                        \
  X(Event<Warden::PlayerWeapon*>, PlayerDropWeapon)                               \
  /* The player put the weapon away. */                                           \
  X(Event<>, PlayerHideWeapon)                                                    \
  /* The player took the weapon out. */                                           \
  X(Event<>, PlayerShowWeapon)                                                    \
  /* The player changed weapons (nothing raises it). */                           \
  X(Event<>, PlayerChangedWeapon)                                                 \
  /* The player finished reloading. */                                            \
  X(Event<>, PlayerReloaded)                                                      \
  /* The player stood up. */                                                      \
  X(Event<>, PlayerStand)                                                         \
  /* The player crouched. */                                                      \
  X(Event<>, PlayerCrouch)                                                        \
  /* The player fired (or the magazine count changed). */                         \
  X(Event<>, PlayerFire)                                                          \
  /* The player died. */                                                          \
  X(Event<>, PlayerDied)                                                          \
  /* The player was revived. */                                                   \
  X(Event<>, PlayerRevived)                                                       \
  /* The player picked up an ammunition pack. */                                  \
  X(Event<>, GotAmmoPackLoot)                                                     \
  /* A vehicle came within the player's reach. */                                 \
  X(Event<>, PlayerDetectVehicle)                                                 \
  /* No vehicle is within the player's reach any more. */                         \
  X(Event<>, PlayerUndetectVehicle)                                               \
  /* The player boarded a vehicle. */                                             \
  X(Event<>, PlayerGetInVehicle)                                                  \
  /* The player left a vehicle. */                                                \
  X(Event<>, PlayerGetOutVehicle)                                                 \
  /* The player's hit points changed. */                                          \
  X(Event<>, PlayerChangedHP)                                                     \
  /* An enemy bullet hit the player. Payload: that bullet. */                     \
  X(Event<Warden::EnemyBullet*>, PlayerBulletHit)                                 \
  /* A zombie struck the player. Payload: that zombie. */                         \
  X(Event<Warden::ZombieBehaviour*>, PlayerZombieHit)                             \
  /* A zombie started. Payload: that zombie. */                                   \
  X(Event<Warden::ZombieBehaviour*>, ZombieCreated)                               \
  /* A zombie entered its death state. Payload: that zombie. */                   \
  X(Event<Warden::ZombieBehaviour*>, ZobmieKilled)                                \
  /* A bullet hit a zombie's head. */                                             \
  X(Event<>, ZombieHeadshot)
