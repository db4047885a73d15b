// The helicopter: a pod with a glazed nose, tail boom and fin, skids, spinning main and tail
// rotors, a looping motor sound and a platform slung under it for the player to ride.
#include <utility>

#include "content/Registration.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "content/prefabs/vehicles/VehicleBodyBuilder.h"
#include "content/prefabs/vehicles/VehicleSounds.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "game/player/Layers.h"
#include "game/vehicles/Helicopter.h"

namespace content {
namespace {

using engine::GameObject;
using engine::MeshPrimitives;
using engine::Vector3;

constexpr engine::Color Hull{0.3f, 0.34f, 0.28f}, Belly{0.5f, 0.52f, 0.48f}, Dark{0.12f, 0.12f, 0.13f},
    Glass{0.14f, 0.2f, 0.25f};
constexpr auto Detail = VehicleBodyBuilder::Detail::Drivable;
constexpr float RotorY = 1.75f, TailZ = -7.2f;
// Where the tail rotor turns: on the fin's left, its axle across the tail.
constexpr Vector3 TailRotorAt{-0.22f, 1.15f, TailZ + 0.05f};

// The pod turned about its length, pale underneath as seen from the ground and from the platform.
engine::Geometry Pod() {
  engine::Geometry pod = engine::Lathe::Build({{{0, -2.45f},
                                                {0.75f, -2.3f},
                                                {1.12f, -1.6f},
                                                {1.22f, -0.5f},
                                                {1.2f, 0.6f},
                                                {1.0f, 1.4f},
                                                {0.5f, 2.1f},
                                                {0, 2.3f}},
                                               16,
                                               40});
  pod.Transform(glm::mat4_cast(engine::Mathf::FromToRotation({0, 1, 0}, {0, 0, 1})));
  for (engine::Vertex& v : pod.Vertices)
    v.Tint = engine::Mathf::Lerp(Belly, Hull, engine::Mathf::InverseLerp(-0.75f, -0.35f, v.Position.y));
  return pod;
}

void BuildBody(GameObject& root) {
  WeaponModels::Show(root, "Vehicle/Helicopter/Body", [] {
    VehicleBodyBuilder b(Detail);
    const Vector3 along(0, 0, 1);
    // The pod, round like a drop, nose forward; its front is a glazed bubble over the cockpit.
    b.Add(Pod(), Vector3(0), engine::Color::White());
    b.Turned({{1.04f, 0}, {1.0f, 0.5f}, {0.85f, 1.05f}, {0.58f, 1.5f}, {0.24f, 1.78f}, {0, 1.82f}}, {0, 0.1f, 1.05f},
             along, Glass, 16);
    // The glazing's frame over its crown.
    b.Bar({{0, 1.12f, 1.0f}, {0, 1.1f, 1.6f}, {0, 0.92f, 2.2f}, {0, 0.6f, 2.65f}, {0, 0.1f, 2.9f}}, 0.05f, Hull);
    b.Box({0, -0.75f, 1.0f}, {1.5f, 0.5f, 2.0f}, Belly, 0.2f);  // chin under the glazing
    for (float x : {-1.0f, 1.0f}) b.Box({x * 1.19f, 0.12f, -0.35f}, {0.04f, 0.5f, 1.0f}, Glass, 0.02f);  // door windows
    b.Box({0, 1.15f, -0.6f}, {1.0f, 0.55f, 2.4f}, Hull, 0.18f);                                   // engine cowling
    b.Turned({{0.18f, 0}, {0.16f, 0.5f}}, {0, 1.15f, -1.8f}, {0, 0.2f, -1}, Dark, 8);             // exhaust
    b.Turned({{0, 0}, {0.14f, 0}, {0.12f, 0.4f}, {0, 0.4f}}, {0, 1.4f, 0}, {0, 1, 0}, Dark, 10);  // mast
    // The tail boom tapering to a swept fin, a tail plane across it.
    b.Turned({{0.42f, 0}, {0.17f, 5.0f}}, {0, 0.45f, -2.1f}, {0, 0.05f, -1}, Hull, 12);
    b.Side({{TailZ + 0.9f, 0.55f}, {TailZ - 0.1f, 0.5f}, {TailZ - 0.5f, 1.85f}, {TailZ - 0.05f, 1.9f}}, {}, 0.1f, Hull);
    b.Side({{TailZ + 0.6f, 0.5f}, {TailZ - 0.2f, 0.45f}, {TailZ - 0.35f, -0.15f}, {TailZ + 0.1f, -0.1f}}, {}, 0.08f,
           Hull);
    b.Box({0, 0.6f, TailZ + 1.2f}, {1.8f, 0.06f, 0.45f}, Hull, 0.02f);
    // Skids on curved struts, their fronts turned up.
    for (float x : {-1.15f, 1.15f}) {
      b.Bar({{x, -1.7f, -1.9f}, {x, -1.7f, 1.7f}, {x, -1.55f, 2.1f}, {x, -1.35f, 2.2f}}, 0.06f, Dark);
      for (float z : {-1.0f, 1.0f}) b.Bar({{x * 0.55f, -0.85f, z}, {x * 0.92f, -1.3f, z}, {x, -1.7f, z}}, 0.05f, Dark);
    }
    b.Lamp({0, -1.0f, 0.2f}, {0.12f, 0.06f, 0.2f}, false);  // anti-collision beacon
    b.BakeOcclusion();
    return b.Merged();
  });
}

// Blades of `length` from the hub, `count` of them evenly round, in the rotor's x-z plane.
std::shared_ptr<engine::Mesh> Rotor(float length, float chord, int count) {
  VehicleBodyBuilder b(Detail);
  b.Turned({{0, -0.08f}, {0.2f, -0.08f}, {0.16f, 0.08f}, {0, 0.1f}}, Vector3(0), {0, 1, 0}, Dark, 10);
  for (int i = 0; i < count; ++i) {
    const engine::Quaternion turn = engine::Mathf::Euler(0, 360.0f * static_cast<float>(i) / count, 0);
    // Each blade's leading edge a little higher: the pitch that lifts.
    b.Box(turn * Vector3(0, 0, length / 2 + 0.1f), {chord, 0.05f, length}, Dark, 0,
          turn * engine::Mathf::Euler(0, 0, 6));
  }
  return b.Merged();
}

GameObject* BuildRotor(GameObject& root) {
  GameObject* rotor = WeaponModels::Child(root, "Rotor", {0, RotorY, 0});
  WeaponModels::Show(*rotor, "Vehicle/Helicopter/Rotor", [] { return Rotor(5.4f, 0.34f, 4); });
  return rotor;
}

GameObject* BuildTailRotor(GameObject& root) {
  GameObject* rotor = WeaponModels::Child(root, "TailRotor", TailRotorAt);
  rotor->transform()->SetLocalRotation(engine::Mathf::Euler(0, 0, 90));
  WeaponModels::Show(*rotor, "Vehicle/Helicopter/TailRotor", [] { return Rotor(0.7f, 0.16f, 2); });
  return rotor;
}

void BuildPlatform(GameObject& root) {
  // Hung on cables under the skids: a deck with a rail all round, which the player stands on.
  GameObject* platform = WeaponModels::Child(root, HelicopterRoute::PlatformName, {0, -4, 0});
  // On the player's layer, as his own floor: his aim and bullets pass it, he still stands on it.
  platform->Layer = Warden::Layers::PlayerLayer;
  constexpr float Half = 1.9f, RailHeight = 0.9f;
  const Vector3 deck(4, 2 * HelicopterRoute::DeckTop, 4);
  const float railY = HelicopterRoute::DeckTop + RailHeight / 2;
  engine::ModelBuilder model;
  model.Add(*MeshPrimitives::Box(deck), Vector3(0), {0.35f, 0.3f, 0.22f});
  platform->AddComponent<engine::BoxCollider>()->SetSize(deck);
  const std::pair<Vector3, Vector3> rails[] = {{{-Half, railY, 0}, {0.08f, RailHeight, 4}},
                                               {{Half, railY, 0}, {0.08f, RailHeight, 4}},
                                               {{0, railY, -Half}, {4, RailHeight, 0.08f}},
                                               {{0, railY, Half}, {4, RailHeight, 0.08f}}};
  for (const auto& [at, size] : rails) {
    model.Add(*MeshPrimitives::Box(size), at, Dark);
    auto* rail = platform->AddComponent<engine::BoxCollider>();
    rail->SetCentre(at);
    rail->SetSize(size);
  }
  for (float x : {-1.5f, 1.5f}) model.Add(*MeshPrimitives::Box({0.04f, 2.2f, 0.04f}), {x, 1.2f, 0}, Dark);
  WeaponModels::Show(*platform, model.Build());
}

void BuildHelicopter(GameObject& root) {
  BuildBody(root);
  BuildPlatform(root);
  auto* helicopter = root.AddComponent<Warden::Helicopter>();
  helicopter->rotor = BuildRotor(root)->transform();
  helicopter->tailRotor = BuildTailRotor(root)->transform();
  auto* motor = root.AddComponent<engine::AudioSource>();
  motor->SetClip(VehicleSounds::Rotor());
  motor->SetLoop(true);
  motor->SetSpatialBlend(1);
  motor->SetMinDistance(10);
  motor->SetVolume(0.7f);
  helicopter->motorSound = motor;
}

const PrefabRegistration helicopter{"_Vehicles/Helicopter", BuildHelicopter};

}  // namespace
}  // namespace content
