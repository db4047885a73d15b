/*
 * Sets up a helicopter together with its checkpoints inside one construction bracket, and looks up
 * the child that riders are attached to.
 */
#include "content/prefabs/vehicles/HelicopterRoute.h"

#include "engine/core/Log.h"

namespace content {

Warden::Helicopter* HelicopterRoute::Place(engine::Engine& e, const std::vector<Stop>& stops,
                                           engine::Transform* parent) {
  // The route must be in place before the helicopter awakes, which is when it starts flying.
  e.BeginConstruction();
  engine::GameObject* g = e.Instantiate("_Vehicles/Helicopter", parent);
  Warden::Helicopter* helicopter = g ? g->GetComponent<Warden::Helicopter>() : nullptr;
  // If the prefab could not be instantiated, no checkpoints are made, but construction is still
  // ended and the caller gets null.
  if (helicopter)
    for (const Stop& stop : stops) {
      engine::Transform* point = e.CreateGameObject("HelicopterCheckPoint")->transform();
      point->SetParent(parent, false);
      // Set after parenting, so the stop stays a world position even under a moved parent.
      point->SetPosition(stop.position);
      helicopter->points.push_back(Warden::CheckPoint{point, stop.moveTime});
    }
  e.EndConstruction();
  return helicopter;
}

engine::Transform* HelicopterRoute::Platform(Warden::Helicopter& helicopter) {
  engine::Transform* platform = helicopter.transform()->Find(PlatformName);
  if (!platform) engine::Log::Error("Content", "HelicopterRoute: the helicopter has no \"Platform\" to ride");
  return platform;
}

}  // namespace content
