#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/core/Events.h"

using namespace Corvid;

namespace {

// The registry's names, letter for letter and in declaration order (misspellings included).
const std::vector<std::string> kNames = {"ApplicationPaused",
                                         "ApplicationResumed",
                                         "SceneLoaded",
                                         "EnemyCreated",
                                         "EnemyKilled",
                                         "EnemyHeadshot",
                                         "EnemyKilledVFX",
                                         "GamePaused",
                                         "GameResumed",
                                         "GameFinished",
                                         "GameCompleted",
                                         "GameReplay",
                                         "GameLoadHomeScene",
                                         "SceneUnload",
                                         "GameWaitForRevive",
                                         "GameOutOfAmmo",
                                         "GameVictory",
                                         "GameDefeat",
                                         "JumpRequested",
                                         "CrouchRequested",
                                         "FireRequested",
                                         "ReloadRequested",
                                         "AimActivateRequested",
                                         "WeaponChooseStartRequest",
                                         "WeaponChooseFinishRequest",
                                         "SwapWeaponRequested",
                                         "DropWeaponRequested",
                                         "UseVehicleRequested",
                                         "GrenadeStartThrowRequest",
                                         "GrenadeFinishThrowRequest",
                                         "GameCompleteRequested",
                                         "GamePauseRequested",
                                         "GameResumeRequested",
                                         "GameReplayRequested",
                                         "GameLoadHomeSceneRequested",
                                         "GameNextMissionRequested",
                                         "GamePlayerReviveRequested",
                                         "GameAmmoRefillRequested",
                                         "RequestLandingScreen",
                                         "RequestMisions",
                                         "RequestMenu",
                                         "RequestDailyReward",
                                         "RequestMenuSettings",
                                         "RequestMenuWeapon",
                                         "RequestMenuProfile",
                                         "RequestMenuPlayers",
                                         "RequestMenuLocation",
                                         "RequestMenuDownloading",
                                         "MenuClickSound",
                                         "PlayerAimActivated",
                                         "PlayerAimDeactivated",
                                         "PlayerStartGrenadeThrow",
                                         "PlayerFinishGreandeThrow",
                                         "PlayerPickedUpWeapon",
                                         "PlayerDropWeapon",
                                         "PlayerHideWeapon",
                                         "PlayerShowWeapon",
                                         "PlayerChangedWeapon",
                                         "PlayerReloaded",
                                         "PlayerStand",
                                         "PlayerCrouch",
                                         "PlayerFire",
                                         "PlayerDied",
                                         "PlayerRevived",
                                         "GotAmmoPackLoot",
                                         "PlayerDetectVehicle",
                                         "PlayerUndetectVehicle",
                                         "PlayerGetInVehicle",
                                         "PlayerGetOutVehicle",
                                         "PlayerChangedHP",
                                         "PlayerBulletHit",
                                         "PlayerZombieHit",
                                         "ZombieCreated",
                                         "ZobmieKilled",
                                         "ZombieHeadshot"};

// The payload events; every other event carries nothing.
static_assert(std::is_same_v<decltype(Events::EnemyCreated), Event<Warden::EnemyBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::EnemyKilled), Event<Warden::EnemyBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::SwapWeaponRequested), Event<int>>);
static_assert(std::is_same_v<decltype(Events::DropWeaponRequested), Event<int>>);
static_assert(std::is_same_v<decltype(Events::RequestMenuDownloading), Event<int>>);
static_assert(std::is_same_v<decltype(Events::PlayerPickedUpWeapon), Event<Warden::PlayerWeapon*>>);
static_assert(std::is_same_v<decltype(Events::PlayerDropWeapon), Event<Warden::PlayerWeapon*>>);
static_assert(std::is_same_v<decltype(Events::PlayerBulletHit), Event<Warden::EnemyBullet*>>);
static_assert(std::is_same_v<decltype(Events::PlayerZombieHit), Event<Warden::ZombieBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::ZombieCreated), Event<Warden::ZombieBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::ZobmieKilled), Event<Warden::ZombieBehaviour*>>);
static_assert(std::is_same_v<decltype(Events::GamePaused), Event<>>);

struct Panel {
  int shown = 0;
  int lastScene = -1;
  void Show() { ++shown; }
  void OnRequestMenuDownloading(int buildIndex) { lastScene = buildIndex; }
};

}  // namespace

TEST(Events, RegistryHoldsEveryEventNamedAfterItsField) {
  std::vector<std::string> names;
  for (IEvent* e : Events::All()) names.emplace_back(e->Name());
  EXPECT_EQ(names, kNames);
  EXPECT_EQ(Events::ZobmieKilled.Name(), "ZobmieKilled");
}

TEST(Events, SubscribeCallAndRemoveThroughTheRegistry) {
  engine::LogCapture log;
  Panel pause;
  Events::GamePaused += Handler(&pause, &Panel::Show);
  Events::GamePaused += Handler(&pause, &Panel::Show);
  EXPECT_EQ(log.Count("Event duplicate subscription detected: GamePaused"), 1);
  Events::GamePaused.Call();
  EXPECT_EQ(pause.shown, 2);

  Events::RequestMenuDownloading += Handler(&pause, &Panel::OnRequestMenuDownloading);
  Events::RequestMenuDownloading.Call(3);
  EXPECT_EQ(pause.lastScene, 3);

  Events::GamePaused -= Handler(&pause, &Panel::Show);
  Events::GamePaused -= Handler(&pause, &Panel::Show);
  Events::RequestMenuDownloading -= Handler(&pause, &Panel::OnRequestMenuDownloading);
  for (IEvent* e : Events::All()) EXPECT_EQ(e->SubscriberCount(), 0) << e->Name();
}
