/*
 * Redraws the bar when the zombie reports an hp change and turns it towards the player every
 * frame. Death hides the holder through a subscription, not through the update.
 */
#include "game/opponents/ZombieHealthBar.h"

#include "game/opponents/OpponentHealthBar.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void ZombieHealthBar::Awake() {
  if (PlayerBehaviour* p = PlayerBehaviour::GetInstance()) player = p->gameObject();
  zombie = GetComponent<ZombieBehaviour>();
  if (!zombie) return;
  zombie->onHpChanged.Subscribe(this, [this] { UpdateHP(); });
  zombie->onDied.Subscribe(this, [this] {
    if (engine::GameObject* bar = holder.Get()) bar->SetActive(false);
  });
  // Draws the starting hp, since the event reports only later changes.
  UpdateHP();
}

void ZombieHealthBar::Update() {
  // The player may appear after this zombie, so the lookup repeats until it succeeds.
  if (!player)
    if (PlayerBehaviour* p = PlayerBehaviour::GetInstance()) player = p->gameObject();
  OpponentHealthBar::FacePlayer(holder.Get(), player.Get());
}

void ZombieHealthBar::UpdateHP() {
  if (zombie) OpponentHealthBar::ShowHP(fillImage.Get(), zombie->hp);
}

}  // namespace Warden
