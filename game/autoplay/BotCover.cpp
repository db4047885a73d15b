/*
 * Tries rings of places around the bot, smallest first, and casts lines from the eyes to two
 * heights of a body standing at each. The first ring with a hidden place ends the search, even if
 * a wider one offers more distance.
 */
#include "game/autoplay/BotCover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"

namespace Warden {

bool BotCover::Hidden(const engine::Vector3& eye, const engine::Vector3& feet) const {
  // A line that hits nothing in _blocks means that height is in view, so one clear line fails the
  // place.
  for (const float height : {LowHeight, HighHeight})
    if (!_world.Linecast(eye, feet + engine::Vector3(0, height, 0), _blocks)) return false;
  return true;
}

std::optional<engine::Vector3> BotCover::Find(const engine::Vector3& at, const std::vector<engine::Vector3>& eyes) const {
  for (const float radius : Radii) {
    std::optional<engine::Vector3> best;
    float bestClearance = -1;
    for (int i = 0; i < Directions; ++i) {
      const float angle = 2 * glm::pi<float>() * static_cast<float>(i) / Directions;
      engine::Vector3 place = at + engine::Vector3(std::sin(angle), 0, std::cos(angle)) * radius;
      if (_mesh && _mesh->IsBuilt()) {
        engine::NavMeshHit hit;
        // Snapped within a metre: a place inside a block moves out to its edge, one far off is dropped.
        if (!_mesh->SamplePosition(place, 1.0f, hit)) continue;
        // The sight lines and clearance below must use the snapped point, since that is the place
        // returned.
        place = hit.Position;
      }
      // With no eyes this holds for any place, and the first usable one wins.
      if (!std::all_of(eyes.begin(), eyes.end(), [&](const engine::Vector3& eye) { return Hidden(eye, place); }))
        continue;
      float clearance = std::numeric_limits<float>::max();
      for (const engine::Vector3& eye : eyes) clearance = std::min(clearance, glm::distance(eye, place));
      if (clearance > bestClearance) {
        bestClearance = clearance;
        best = place;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace Warden
