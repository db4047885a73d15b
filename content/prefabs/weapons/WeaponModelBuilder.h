#pragma once
// The weapons' models, made from the mesh toolkit: each of the ten guns with the parts a player
// knows it by, and the hand grenade. One model serves the hands, the soldiers, the pickups, the
// shop's turntable and the icon; the points gameplay needs come with the shape, so they follow it.
#include "engine/core/GameObject.h"
#include "engine/procedural/Geometry.h"

namespace content {

/// A gun in its own space: +z along the barrel, +y up, +x its right side; the origin is where the
/// right hand holds the pistol grip, a little below the grip's top.
struct WeaponModel {
  engine::Geometry Shape;
  /// The barrel's end on its axis: the flash and the bullets leave from here.
  engine::Vector3 Muzzle{0};
  /// The ejection port on the right, where the shells fly out.
  engine::Vector3 Eject{0};
  /// Where the left hand holds the fore end (on a pistol: where it cups the right hand).
  engine::Vector3 ForeGrip{0};
  /// The eye's place behind the sights or the scope.
  engine::Vector3 Sight{0};
};

/// How finely a gun is made: Far for guns only ever seen from a distance (the soldiers'), with
/// sharp edges and fewer steps round, about half the triangles; same shape and points.
enum class WeaponDetail { Near, Far };

class WeaponModelBuilder {
 public:
  WeaponModelBuilder() = delete;
  /// The model of catalogue weapon `index` (0 .. WeaponCatalog::Count - 1) in its catalogue
  /// colours; built on first use and kept, since it is the same for every engine.
  static const WeaponModel& Model(int index, WeaponDetail detail = WeaponDetail::Near);
  /// Shows weapon `index` on `object`: its mesh "Weapon/<tag>" ("Weapon/<tag>/far"), made once per
  /// engine and shared.
  static void Show(engine::GameObject& object, int index, WeaponDetail detail = WeaponDetail::Near);
  /// The hand grenade (body, fuze, lever, pin ring), its body centred on the origin, 6 cm round.
  static const engine::Geometry& Grenade();
};

}  // namespace content
