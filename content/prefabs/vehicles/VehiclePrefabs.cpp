// The drivable vehicles: a city car and an all-wheel-drive jeep, each a rigid body with a body
// box, four wheel colliders with visible wheels, a seat, a stand point, an engine sound and an
// explosion.
#include <memory>
#include <string>

#include "content/Registration.h"
#include "content/prefabs/vehicles/VehicleSounds.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/Layers.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleHP.h"
#include "game/vehicles/WheelDrive.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitives;
using engine::Vector3;

/// Proportions and colours of one vehicle; the root sits on the ground between the wheels.
struct VehicleLook {
  const char* wheelPrefab;
  Vector3 body;        // lower body box size
  float bodyLift;      // height of the body box's centre
  Vector3 cabin;       // cabin box size, on top of the body
  float cabinOffsetZ;  // cabin centre along the length
  float wheelRadius;
  Vector3 wheelAt;  // right front wheel's suspension top; the others mirror it
  float mass;
  Warden::DriveType drive;
  float maxTorque;
  Color paint, glass;
};

constexpr VehicleLook Car{"_Vehicles/CarWheel",
                          {1.8f, 0.6f, 4.2f},
                          0.75f,
                          {1.6f, 0.55f, 2.1f},
                          -0.2f,
                          0.36f,
                          {0.92f, 0.66f, 1.35f},
                          1200,
                          Warden::DriveType::RearWheelDrive,
                          1200,
                          {0.65f, 0.12f, 0.1f},
                          {0.2f, 0.28f, 0.35f}};
constexpr VehicleLook Jeep{"_Vehicles/JeepWheel",
                           {2.0f, 0.8f, 4.4f},
                           1.0f,
                           {1.9f, 0.7f, 1.8f},
                           -0.6f,
                           0.45f,
                           {1.02f, 0.9f, 1.45f},
                           1800,
                           Warden::DriveType::AllWheelDrive,
                           1500,
                           {0.4f, 0.42f, 0.25f},
                           {0.22f, 0.26f, 0.24f}};

void BuildWheel(GameObject& root, float radius) {
  // Axle along the wheel's local X, as the wheel collider's pose spins it.
  WeaponModels::Show(root, "Wheel " + std::to_string(radius), [radius] {
    engine::ModelBuilder model;
    const engine::Quaternion side = engine::Mathf::Euler(0, 0, 90);
    model.Add(*MeshPrimitives::Cylinder(0.28f, radius), Vector3(0), {0.08f, 0.08f, 0.09f}, side);
    model.Add(*MeshPrimitives::Cylinder(0.3f, radius * 0.55f), Vector3(0), {0.6f, 0.6f, 0.62f}, side);
    return model.Build();
  });
}

void BuildShell(GameObject& root, const VehicleLook& look) {
  GameObject* shell = WeaponModels::Child(root, "Body", {0, look.bodyLift, 0});
  engine::ModelBuilder model;
  model.Add(*MeshPrimitives::Box(look.body), Vector3(0), look.paint);
  const float cabinY = (look.body.y + look.cabin.y) / 2;
  model.Add(*MeshPrimitives::Box(look.cabin), {0, cabinY, look.cabinOffsetZ}, look.glass);
  // Bumpers and lights read the heading at a glance.
  model.Add(*MeshPrimitives::Box({look.body.x, 0.15f, 0.12f}), {0, -0.15f, look.body.z / 2}, {0.15f, 0.15f, 0.15f});
  model.Add(*MeshPrimitives::Box({look.body.x, 0.15f, 0.12f}), {0, -0.15f, -look.body.z / 2}, {0.15f, 0.15f, 0.15f});
  for (float x : {-1.0f, 1.0f}) {
    model.Add(*MeshPrimitives::Box({0.3f, 0.12f, 0.05f}), {x * (look.body.x / 2 - 0.25f), 0.1f, look.body.z / 2},
              {1, 0.95f, 0.7f});
    model.Add(*MeshPrimitives::Box({0.3f, 0.12f, 0.05f}), {x * (look.body.x / 2 - 0.25f), 0.1f, -look.body.z / 2},
              {0.8f, 0.05f, 0.05f});
  }
  WeaponModels::Show(*shell, model.Build());
  auto* box = shell->AddComponent<engine::BoxCollider>();
  box->SetSize({look.body.x, look.body.y + look.cabin.y, look.body.z});
  box->SetCentre({0, look.cabin.y / 2, 0});
}

void AddWheels(GameObject& root, const VehicleLook& look) {
  for (float z : {1.0f, -1.0f})
    for (float x : {1.0f, -1.0f}) {
      GameObject* g = WeaponModels::Child(root, z > 0 ? "FrontWheel" : "RearWheel",
                                          {x * look.wheelAt.x, look.wheelAt.y, z * look.wheelAt.z});
      auto* wheel = g->AddComponent<engine::WheelCollider>();
      wheel->Radius = look.wheelRadius;
      wheel->SuspensionDistance = 0.25f;
      wheel->Spring = look.mass * 30;
      wheel->Damper = look.mass * 4;
    }
}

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
  fire.PlayOnAwake = false;
  hp.explosionParticle = blast->AddComponent<engine::ParticleSystem>(fire);
  auto* boom = blast->AddComponent<engine::AudioSource>();
  boom->SetClip(VehicleSounds::Explosion());
  boom->SetPlayOnAwake(false);
  boom->SetSpatialBlend(1);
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
  vehicle->playerSit = WeaponModels::Child(root, "PlayerSit", {-0.4f, look.bodyLift - 0.5f, 0})->transform();
  vehicle->playerStand = WeaponModels::Child(root, "PlayerStand", {-(look.body.x / 2 + 0.9f), 0, 0})->transform();
  auto* drive = root.AddComponent<Warden::WheelDrive>();
  drive->wheelShape = engine::PrefabRegistry::Find(look.wheelPrefab);
  drive->driveType = look.drive;
  drive->maxTorque = look.maxTorque;
  auto* hp = root.AddComponent<Warden::VehicleHP>();
  AddEffects(root, *vehicle, *hp);
  root.SetLayerRecursively(Warden::Layers::VehicleLayer);
}

const PrefabRegistration carWheel{"_Vehicles/CarWheel", [](GameObject& g) { BuildWheel(g, Car.wheelRadius); }};
const PrefabRegistration jeepWheel{"_Vehicles/JeepWheel", [](GameObject& g) { BuildWheel(g, Jeep.wheelRadius); }};
const PrefabRegistration car{"_Vehicles/Car", [](GameObject& g) { BuildVehicle(g, Car); }};
const PrefabRegistration jeep{"_Vehicles/Jeep", [](GameObject& g) { BuildVehicle(g, Jeep); }};

}  // namespace
}  // namespace content
