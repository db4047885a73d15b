// The helicopter: fuselage, tail, a spinning main rotor, a looping motor sound and a platform
// slung under it for the player to ride.
#include <utility>

#include "content/Registration.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "content/prefabs/vehicles/VehicleSounds.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "game/player/Layers.h"
#include "game/vehicles/Helicopter.h"

namespace content {
namespace {

using engine::GameObject;
using engine::MeshPrimitives;
using engine::Vector3;

constexpr engine::Color Hull{0.3f, 0.34f, 0.28f}, Dark{0.12f, 0.12f, 0.13f}, Glass{0.25f, 0.35f, 0.4f};

void BuildBody(GameObject& root) {
  engine::ModelBuilder model;
  model.Add(*MeshPrimitives::Capsule(5, 1.2f), Vector3(0), Hull, engine::Mathf::Euler(90, 0, 0));
  model.Add(*MeshPrimitives::Sphere(1.1f), {0, 0.1f, 1.8f}, Glass);
  model.Add(*MeshPrimitives::Box({0.35f, 0.5f, 5}), {0, 0.4f, -4.5f}, Hull);
  model.Add(*MeshPrimitives::Box({0.15f, 1.4f, 0.8f}), {0, 0.9f, -6.9f}, Hull);
  model.Add(*MeshPrimitives::Cylinder(0.6f, 0.25f), {0, 1.4f, 0}, Dark);
  // Skids and the struts that carry them.
  for (float x : {-1.1f, 1.1f}) {
    model.Add(*MeshPrimitives::Box({0.12f, 0.12f, 4}), {x, -1.7f, 0}, Dark);
    model.Add(*MeshPrimitives::Box({0.1f, 0.6f, 0.1f}), {x, -1.35f, 1}, Dark);
    model.Add(*MeshPrimitives::Box({0.1f, 0.6f, 0.1f}), {x, -1.35f, -1}, Dark);
  }
  WeaponModels::Show(root, model.Build());
}

GameObject* BuildRotor(GameObject& root) {
  GameObject* rotor = WeaponModels::Child(root, "Rotor", {0, 1.75f, 0});
  engine::ModelBuilder model;
  model.Add(*MeshPrimitives::Box({11, 0.06f, 0.35f}), Vector3(0), Dark);
  model.Add(*MeshPrimitives::Box({0.35f, 0.06f, 11}), Vector3(0), Dark);
  WeaponModels::Show(*rotor, model.Build());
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
