/*
 * Keeps a memory per opponent and turns each on-screen report into a delayed sighting and a last
 * known point that expires.
 */
#include "game/autoplay/HumanSight.h"

#include <algorithm>

namespace Warden {

HumanSight::Memory& HumanSight::Find(engine::Transform& opponent) {
  // Bodies removed from the scene leave their memories behind: drop those first.
  std::erase_if(_memory, [](const Memory& m) { return !m.opponent; });
  for (Memory& m : _memory)
    if (m.opponent.Get() == &opponent) return m;
  // Adding or erasing entries can move the others, so a returned reference is good only until the
  // next Find.
  Memory& fresh = _memory.emplace_back();
  fresh.opponent = &opponent;
  return fresh;
}

HumanSight::Known HumanSight::Look(engine::Transform& opponent, bool onScreen, const engine::Vector3& point,
                                   double now) {
  Memory& m = Find(opponent);
  if (onScreen) {
    // A first sighting passes too, as lastSeen starts far in the past; a 0.3 s gap keeps the old
    // reactAt.
    if (now - m.lastSeen > ReappearSeconds) {
      std::uniform_real_distribution<double> reaction(MinReaction, MaxReaction);
      m.reactAt = now + reaction(_random);
    }
    m.lastSeen = now;
    m.point = point;
  }
  Known known;
  known.seen = onScreen && now >= m.reactAt;
  if (now - m.lastSeen <= ForgetSeconds) known.lastSeen = m.point;
  return known;
}

}  // namespace Warden
