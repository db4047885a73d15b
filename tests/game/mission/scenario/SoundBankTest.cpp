/*
 * Fills the clip slots of a SoundManager from the SoundBank and checks that each listed slot holds
 * a clip of its own with a length that suits its use. The slots are grouped into short effects,
 * long loops and two closing pieces, each group with its own limits. All three loops add their
 * clips to one list, which is searched for repeats at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/sounds/SoundBank.h"
#include "engine/core/Engine.h"
#include "game/mission/SoundManager.h"

using Warden::SoundManager;
using Recording = engine::AudioClipPtr SoundManager::*;

TEST(SoundBank, EveryRecordingIsSynthesizedAndDistinct) {
  engine::Engine engine;
  engine::GameObject* g = engine.CreateGameObject("Sounds");
  g->SetActive(false);
  auto* manager = g->AddComponent<SoundManager>();
  content::SoundBank::Equip(*manager);
  // Pointers to members rather than clips: the list names the slots, and manager->*r reads what
  // Equip put into each. A slot added to SoundManager is not checked until it is listed here or in
  // one of the other groups.
  const Recording effects[] = {
      &SoundManager::clickBtnSound, &SoundManager::closeBtnSound, &SoundManager::startBtnSound,
      &SoundManager::countingCoinSound, &SoundManager::headshotSound, &SoundManager::enemyKilledSound,
      &SoundManager::playerDeathSound, &SoundManager::lootPickUpSound, &SoundManager::healthPickUpSound,
      &SoundManager::panelEnableSound, &SoundManager::lowHPSound, &SoundManager::outOfAmmoSound,
      &SoundManager::missionStartSound, &SoundManager::missionAccompSound, &SoundManager::headShotSoundEffect,
      &SoundManager::enemyKilledSoundEffect, &SoundManager::bulletShellFallSound, &SoundManager::dryGunShotSound,
      &SoundManager::panelMoveSound, &SoundManager::zombieAttackSound, &SoundManager::zombieHitSound,
      &SoundManager::textTypeSound, &SoundManager::textType2Sound};
  const Recording loops[] = {
      &SoundManager::landingScreenMusic, &SoundManager::dockyardBGMusic, &SoundManager::cityBGMusic,
      &SoundManager::desertBGMusic, &SoundManager::mountainBGMusic, &SoundManager::loadingBGMusic,
      &SoundManager::gunSelectionBGMusic, &SoundManager::playerSelectionBGMusic, &SoundManager::defeatPanelMusic,
      &SoundManager::victoryPanelMusic};
  std::vector<const engine::AudioClip*> seen;
  for (Recording r : effects) {
    // A fatal assertion, because the lines after it dereference the clip and an empty slot would
    // crash the test.
    ASSERT_TRUE(manager->*r);
    EXPECT_GT((manager->*r)->Length(), 0.005f) << (manager->*r)->Name();
    EXPECT_LT((manager->*r)->Length(), 2.0f) << (manager->*r)->Name();  // short enough to make on the spot
    seen.push_back((manager->*r).get());
  }
  for (Recording r : loops) {
    ASSERT_TRUE(manager->*r);
    EXPECT_GE((manager->*r)->Length(), 60.0f) << (manager->*r)->Name();  // a minute before it repeats
    EXPECT_LT((manager->*r)->Length(), 120.0f) << (manager->*r)->Name();
    seen.push_back((manager->*r).get());
  }
  for (Recording r : {&SoundManager::defeatMusic, &SoundManager::victoryMusic}) {
    ASSERT_TRUE(manager->*r);
    EXPECT_LT((manager->*r)->Length(), 6.0f) << (manager->*r)->Name();
    seen.push_back((manager->*r).get());
  }
  // Sorting brings equal pointers side by side, where adjacent_find can see them. Identity is
  // compared and not sound, so two separate clips with the same samples would pass.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two slots share a recording";
}
