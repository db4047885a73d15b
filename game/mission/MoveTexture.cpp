/*
 * Derives the offset from elapsed time, so frame rate does not matter: at speed 0.5, three seconds
 * give 1.5.
 */
#include "game/mission/MoveTexture.h"

#include "engine/core/Time.h"

namespace Warden {

void MoveTexture::Start() { rend = GetComponent<engine::MeshRenderer>(); }

void MoveTexture::Update() {
  if (!rend) return;
  const float t = static_cast<float>(GetTime().Elapsed());
  rend->GetMaterial().SetTextureOffset("_MainTex", {t * scrollSpeed, 0});
}

}  // namespace Warden
