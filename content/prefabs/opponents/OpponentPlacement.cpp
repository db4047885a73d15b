/*
 * Puts soldiers and zombies into a level together with their patrol routes. Each public call first
 * turns the route into marker objects, then instantiates the template between BeginConstruction
 * and EndConstruction. The waypoints are filled in inside that bracket, so the behaviour already
 * has its route when it starts.
 */
#include "content/prefabs/opponents/OpponentPlacement.h"

#include <string>

#include "engine/core/Log.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"

namespace content {

// The template is defined here because only the two callers below instantiate it.
template <class T, class F>
T* OpponentPlacement::Place(engine::Engine& engine, std::string_view path, engine::Transform* level,
                            const engine::Vector3& position, float yaw, F configure) {
  const engine::Prefab* prefab = engine::PrefabRegistry::Find(path);
  // An unknown path returns before construction begins, so no bracket is left open.
  if (!prefab) {
    engine::Log::Error("OpponentPlacement", "No opponent template at '" + std::string(path) + "'");
    return nullptr;
  }
  engine.BeginConstruction();
  engine::GameObject* g = engine.Instantiate(*prefab, position, engine::Mathf::Euler(0, yaw, 0), level);
  T* opponent = g->GetComponent<T>();
  // A root without a T skips configure, yet the bracket must still be closed before the error is
  // logged and null returned.
  if (opponent) configure(*opponent);
  engine.EndConstruction();
  if (!opponent) engine::Log::Error("OpponentPlacement", "Template '" + std::string(path) + "' is no such opponent");
  return opponent;
}

std::vector<engine::Transform*> OpponentPlacement::Markers(engine::Engine& engine, engine::Transform* level,
                                                           const std::vector<Stop>& route) {
  std::vector<engine::Transform*> markers;
  for (const Stop& stop : route) {
    engine::GameObject* marker = engine.CreateGameObject("Waypoint");
    marker->transform()->SetParent(level, false);
    // Set after parenting, and in world space, so a moved or turned level root does not shift the
    // stop.
    marker->transform()->SetPosition(stop.position);
    markers.push_back(marker->transform());
  }
  return markers;
}

Warden::EnemyBehaviour* OpponentPlacement::Soldier(engine::Engine& engine, std::string_view path,
                                                   engine::Transform* level, const engine::Vector3& position, float yaw,
                                                   const std::vector<Stop>& route) {
  // One marker per stop in route order, so markers[i] belongs to route[i]; an empty route gives no
  // waypoints.
  const std::vector<engine::Transform*> markers = Markers(engine, level, route);
  // Capturing by reference is fine because Place runs the lambda before it returns and does not
  // keep it.
  return Place<Warden::EnemyBehaviour>(engine, path, level, position, yaw, [&](Warden::EnemyBehaviour& enemy) {
    for (size_t i = 0; i < route.size(); ++i) enemy.PatrollingSettings.Waypoints.push_back({markers[i], route[i].wait});
  });
}

Warden::ZombieBehaviour* OpponentPlacement::Zombie(engine::Engine& engine, engine::Transform* level,
                                                   const engine::Vector3& position, float yaw,
                                                   const std::vector<Stop>& route) {
  const std::vector<engine::Transform*> markers = Markers(engine, level, route);
  return Place<Warden::ZombieBehaviour>(engine, "_Zombies/Zombie", level, position, yaw,
                                        [&](Warden::ZombieBehaviour& zombie) {
                                          for (size_t i = 0; i < route.size(); ++i) {
                                            Warden::Waypoint w;
                                            w.Destination = markers[i];
                                            w.WaitTime = route[i].wait;
                                            zombie.waypoints.push_back(w);
                                          }
                                        });
}

}  // namespace content
