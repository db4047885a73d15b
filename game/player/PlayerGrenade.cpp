/*
 * Shows the remaining fuse each frame and, on impact, passes the grenade to whatever the blast's
 * colliders belong to.
 */
#include "game/player/PlayerGrenade.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/GrenadeHitReceiver.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void PlayerGrenade::Update() {
  // Rounding up keeps a started second on display: 4.2 shows as "05s".
  if (engine::Text* text = infoText.Get()) text->SetText(fmt::format("{:02}s", static_cast<int>(std::ceil(currentDelay))));
  // A zero delay would divide by zero, so the image is emptied instead.
  if (engine::Image* image = fillImage.Get()) image->SetFillAmount(delay > 0 ? currentDelay / delay : 0.0f);
}

void PlayerGrenade::AbstractImpact(const std::vector<engine::Collider*>& colliders) {
  // Once per collider, so a body with several colliders in the blast is hit several times.
  for (engine::Collider* collider : colliders) {
    // Parents are searched too, and a GrenadeHitReceiver takes precedence over the player.
    if (auto* receiver = collider->GetComponentInParent<GrenadeHitReceiver>())
      receiver->OnGrenadeHit(this);
    else if (auto* player = collider->GetComponentInParent<PlayerBehaviour>())
      player->OnGrenadeHit(this);
  }
}

}  // namespace Warden
