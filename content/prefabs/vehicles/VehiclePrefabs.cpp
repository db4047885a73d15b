// The drivable vehicles: a saloon car and an all-wheel-drive jeep, each a rigid body with a body
// box, four wheel colliders with visible wheels, lit lamps, a seat, a stand point, an engine sound
// and an explosion.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/Registration.h"
#include "content/prefabs/vehicles/VehicleBodyBuilder.h"
#include "content/prefabs/vehicles/VehicleSounds.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/Layers.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleHP.h"
#include "game/vehicles/WheelDrive.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

/// Proportions and handling of one vehicle; the root sits on the ground between the wheels.
struct VehicleLook {
  // Part of the mesh library keys, such as "Vehicle/Car/Body" and "Vehicle/Car/Wheel". Two looks
  // with the same name would ask for each other's meshes.
  const char* name;
  // Must equal a path registered at the end of this file, because BuildVehicle looks the wheel
  // prefab up by this string.
  const char* wheelPrefab;
  // The builder method that draws this body; BuildShell calls it through the pointer, so a new
  // vehicle needs only a new look and its registrations.
  VehicleBodyBuilder& (VehicleBodyBuilder::*design)(const VehicleShape&);
  VehicleShape shape;
  Vector3 collider;  // the body's box, standing on the sills
  // Half the box's height plus its clearance from the ground. For the car 1.025 - 1.15 / 2 leaves
  // the underside at 0.45; for the jeep 1.35 - 1.5 / 2 leaves it at 0.6.
  float colliderCentreY;
  float seatY;
  float wheelWidth;
  // Its x and z repeat the shape's TrackX and AxleZ (0.84 and 1.35 for the car). Change them
  // together, or the wheels no longer sit under the arches.
  Vector3 wheelAt;  // right front wheel's suspension top; the others mirror it
  float mass;
  Warden::DriveType drive;
  float maxTorque;
};

// The values are matched to the fields by position alone. Many neighbours are plain floats, so a
// swapped pair or a field added in the middle can still compile with the wrong meaning.
constexpr VehicleLook Car{"Car",
                          "_Vehicles/CarWheel",
                          &VehicleBodyBuilder::Sedan,
                          {{2.06f, 1.45f, 4.4f}, {0.65f, 0.1f, 0.08f}, 0.36f, 1.35f, 0.84f},
                          {1.8f, 1.15f, 4.2f},
                          1.025f,
                          0.25f,
                          0.24f,
                          {0.84f, 0.66f, 1.35f},
                          1200,
                          Warden::DriveType::RearWheelDrive,
                          1200};
constexpr VehicleLook Jeep{"Jeep",
                           "_Vehicles/JeepWheel",
                           &VehicleBodyBuilder::Jeep,
                           {{2.2f, 2.05f, 4.5f}, {0.36f, 0.4f, 0.22f}, 0.45f, 1.45f, 1.02f},
                           {2.0f, 1.5f, 4.4f},
                           1.35f,
                           0.5f,
                           0.32f,
                           {1.02f, 0.9f, 1.45f},
                           1800,
                           Warden::DriveType::AllWheelDrive,
                           1500};

void BuildWheel(GameObject& root, const VehicleLook& look) {
  // Axle along the wheel's local X, as the wheel collider's pose spins and steers it.
  WeaponModels::Show(root, std::string("Vehicle/") + look.name + "/Wheel", [&look] {
    // The drawn radius is the one AddWheels gives the collider, so the tyre meets the ground where
    // the physics does.
    return VehicleBodyBuilder::WheelGeometry(look.shape.WheelRadius, look.wheelWidth,
                                             VehicleBodyBuilder::Detail::Drivable)
        .ToMesh();
  });
}

// Draws the body in three meshes, since the lamps need materials of their own, and adds one box
// collider for the whole of it.
void BuildShell(GameObject& root, const VehicleLook& look) {
  GameObject* shell = WeaponModels::Child(root, "Body", Vector3(0));
  // The body, its head and tail lamps: built once per engine, the three meshes then shared.
  std::optional<VehicleBodyBuilder> built;
  // Returns a maker for one mesh. The maker keeps its own copy of the material, as the argument
  // may be a temporary, but refers to `built` and `look`, so it must run before BuildShell
  // returns.
  auto piece = [&](const std::shared_ptr<engine::Material>& material) {
    return [&, material] {
      // Whichever piece is asked for first runs the design and the occlusion bake; the other
      // pieces reuse that result. When no maker is called, no body is built at all.
      if (!built) {
        built.emplace(VehicleBodyBuilder::Detail::Drivable);
        (*built.*look.design)(look.shape).BakeOcclusion();
      }
      return built->Parts().PartsWith(material).ToMesh();
    };
  };
  auto& library = root.GetEngine().GetService<engine::MeshLibrary>();
  const std::string name = std::string("Vehicle/") + look.name;
  // The null material picks out the painted body.
  WeaponModels::Show(*shell, library.Get(name + "/Body", piece(nullptr)));
  // The part's name serves both as the child object's name and as the end of its mesh key.
  for (const auto& [part, material] : {std::pair{"HeadLamps", VehicleBodyBuilder::HeadLamps()},
                                       std::pair{"TailLamps", VehicleBodyBuilder::TailLamps()}})
    WeaponModels::Child(*shell, part)
        ->AddComponent<engine::MeshRenderer>(library.Get(name + "/" + part, piece(material)), material);
  auto* box = shell->AddComponent<engine::BoxCollider>();
  box->SetSize(look.collider);
  box->SetCentre({0, look.colliderCentreY, 0});
}

// Mirrors the right front position by the signs of x and z: the car's wheels land at x = ±0.84 and
// z = ±1.35, all at height 0.66. Left and right wheels share a name, so a name tells only the
// axle.
void AddWheels(GameObject& root, const VehicleLook& look) {
  for (float z : {1.0f, -1.0f})
    for (float x : {1.0f, -1.0f}) {
      GameObject* g = WeaponModels::Child(root, z > 0 ? "FrontWheel" : "RearWheel",
                                          {x * look.wheelAt.x, look.wheelAt.y, z * look.wheelAt.z});
      auto* wheel = g->AddComponent<engine::WheelCollider>();
      wheel->Radius = look.shape.WheelRadius;
      wheel->SuspensionDistance = 0.25f;
      // Spring and damper grow with the mass so that both vehicles ride alike: 36000 and 4800 for
      // the car, 54000 and 7200 for the jeep.
      wheel->Spring = look.mass * 30;
      wheel->Damper = look.mass * 4;
    }
}

// Creates the sounds and the fire silent and idle, then hands them to the vehicle and its hit
// points through their fields, so both components must exist before this call.
void AddEffects(GameObject& root, Warden::Vehicle& vehicle, Warden::VehicleHP& hp) {
  auto* idle = root.AddComponent<engine::AudioSource>();
  idle->SetClip(VehicleSounds::EngineIdle());
  idle->SetLoop(true);
  idle->SetPlayOnAwake(false);
  idle->SetSpatialBlend(1);
  idle->SetMinDistance(4);
  idle->SetVolume(0.6f);
  vehicle.idleSound = idle;

  GameObject* blast = WeaponModels::Child(root, "Explosion", {0, 1, 0});
  engine::ParticleSettings fire = engine::ParticleSettings::Explosion();
  // Otherwise the vehicle would burst into flames as soon as it is spawned.
  fire.PlayOnAwake = false;
  hp.explosionParticle = blast->AddComponent<engine::ParticleSystem>(fire);
  auto* boom = blast->AddComponent<engine::AudioSource>();
  boom->SetClip(VehicleSounds::Explosion());
  boom->SetPlayOnAwake(false);
  boom->SetSpatialBlend(1);
  // Twice the engine's distance, so the blast stays at full loudness further out.
  boom->SetMinDistance(8);
  hp.explosionSound = boom;
}

void BuildVehicle(GameObject& root, const VehicleLook& look) {
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(look.mass);
  body->SetAngularDrag(0.5f);
  BuildShell(root, look);
  AddWheels(root, look);
  auto* vehicle = root.AddComponent<Warden::Vehicle>();
  // The driver's side is the left; the seat sits low inside the cabin.
  vehicle->playerSit = WeaponModels::Child(root, "PlayerSit", {-0.4f, look.seatY, 0})->transform();
  // Clear of the body on the driver's side: 0.9 beyond the collider's left face, which is x = -1.8
  // for the car and -1.9 for the jeep.
  vehicle->playerStand = WeaponModels::Child(root, "PlayerStand", {-(look.collider.x / 2 + 0.9f), 0, 0})->transform();
  auto* drive = root.AddComponent<Warden::WheelDrive>();
  drive->wheelShape = engine::PrefabRegistry::Find(look.wheelPrefab);
  drive->driveType = look.drive;
  drive->maxTorque = look.maxTorque;
  auto* hp = root.AddComponent<Warden::VehicleHP>();
  AddEffects(root, *vehicle, *hp);
  // Kept last because it reaches only the children that exist by now; a part added after it would
  // stay on its default layer.
  root.SetLayerRecursively(Warden::Layers::VehicleLayer);
}

// The callbacks capture nothing: the looks are constants of this file and outlive every object
// built from them.
const PrefabRegistration carWheel{"_Vehicles/CarWheel", [](GameObject& g) { BuildWheel(g, Car); }};
const PrefabRegistration jeepWheel{"_Vehicles/JeepWheel", [](GameObject& g) { BuildWheel(g, Jeep); }};
const PrefabRegistration car{"_Vehicles/Car", [](GameObject& g) { BuildVehicle(g, Car); }};
const PrefabRegistration jeep{"_Vehicles/Jeep", [](GameObject& g) { BuildVehicle(g, Jeep); }};

}  // namespace
}  // namespace content
