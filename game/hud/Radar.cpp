/*
 * Places the icon of each registered marker on the radar picture. Markers add and remove
 * themselves, finding the radar through `instance`, so Awake must have run before a marker
 * initialises. Update then asks each living marker for its icon and moves it to the result of
 * IconPosition, which uses the player's current position and heading.
 */
#include "game/hud/Radar.h"

#include <algorithm>
#include <cmath>

#include "game/core/Events.h"
#include "game/hud/RadarableObject.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::GameResumed, &Events::PlayerRevived};
Corvid::Event<>* const kHide[] = {&Events::GamePaused, &Events::PlayerDied,    &Events::GameVictory,
                                  &Events::GameDefeat, &Events::GameCompleted, &Events::GameFinished};
constexpr float kDegrees = 57.29578f;
}  // namespace

MissionPanel::EventList Radar::ShowEvents() const { return kShow; }
MissionPanel::EventList Radar::HideEvents() const { return kHide; }

void Radar::Awake() {
  instance = this;
  if (radarImg) _radarImageHalfHeight = radarImg->gameObject()->rectTransform()->LocalRect().height / 2;
}

void Radar::Start() {
  if (PlayerBehaviour* p = PlayerBehaviour::GetInstance()) player = p->transform();
}

void Radar::OnDestroy() {
  MissionPanel::OnDestroy();
  // Another radar may have registered since, and its entry must survive this one's end.
  if (instance.Get() == this) instance = nullptr;
}

void Radar::AddRadarableObject(RadarableObject* marker) { _radarableObjects.emplace_back(marker); }

void Radar::RemoveRadarableObject(RadarableObject* marker) {
  auto it = std::find_if(_radarableObjects.begin(), _radarableObjects.end(),
                         [marker](const engine::Ref<RadarableObject>& r) { return r.Get() == marker; });
  if (it != _radarableObjects.end()) _radarableObjects.erase(it);
}

// Reads `player` without a check, so a caller must make sure there is one, as Update does.
engine::Vector2 Radar::IconPosition(const engine::Vector3& target, float iconHalfHeight) const {
  const engine::Vector3 from = player->Position();
  // Height counts towards the distance but not the bearing: a target 30 ahead and 40 up is 50
  // away.
  const float d = glm::length(target - from);
  const float room = _radarImageHalfHeight - iconHalfHeight;
  // With a picture half height of 100, an icon half height of 10 and a radius of 50, a target 25
  // away lands 45 from the centre, and one beyond 50 stays at 90.
  const float r = d <= radarRadius ? d * room / radarRadius : room;
  const float theta = std::atan2(target.x - from.x, target.z - from.z) * kDegrees;
  // Bearing relative to the heading, back in radians: a target at 90 degrees with the player
  // facing 90 gives 0, so the icon goes to (0, r), straight up.
  const float alpha = (theta - player->EulerAngles().y) / kDegrees;
  return {r * std::sin(alpha), r * std::cos(alpha)};
}

void Radar::Update() {
  // The mission may create its player after the radar first shows.
  if (!player) Start();
  if (!player) return;
  for (const engine::Ref<RadarableObject>& ref : _radarableObjects) {
    RadarableObject* marker = ref.Get();
    if (!marker) continue;
    engine::RectTransform* icon = marker->CreatedRectTransform();
    if (icon) icon->SetAnchoredPosition(IconPosition(marker->transform()->Position(), marker->ImageHalfHeight()));
  }
}

}  // namespace Warden
