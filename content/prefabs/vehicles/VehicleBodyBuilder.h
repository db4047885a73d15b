#pragma once
// Builds the bodies of road vehicles (sedan, jeep, box van, forklift) from few, large faces: the
// side outline extruded across the width with the wheel arches cut in, a cabin whose side windows
// are holes over dark glass, bumpers, lamps, rounded wheels. The drivable vehicles and the parked
// ones on the maps come from the same designs, so they look alike; the helicopter uses its parts.
#include <memory>
#include <vector>

#include "engine/procedural/MeshAssembly.h"
#include "engine/procedural/PolygonTriangulator.h"

namespace content {

/// A vehicle's overall size and paint; it stands on y = 0 centred on the origin, its front toward +z.
struct VehicleShape {
  /// Width (x), height (y) and length (z) overall, wheels and bumpers included.
  engine::Vector3 Size;
  engine::Color Paint;
  float WheelRadius;
  /// Distance of each axle from the middle along z.
  float AxleZ;
  /// Distance of each wheel's centre from the middle along x.
  float TrackX;
};

class VehicleBodyBuilder {
 public:
  /// Drivable vehicles are seen up close and carry their wheels apart, on the wheel colliders;
  /// parked ones carry them in the body, plainer, so a street of them stays cheap to draw.
  enum class Detail { Drivable, Parked };

  explicit VehicleBodyBuilder(Detail detail) : _detail(detail) {}

  /// A four-door saloon: bonnet, cabin with sloped windscreen and rear window, side windows,
  /// door lines, bumpers, wheel arches, mirrors, head and tail lamps.
  VehicleBodyBuilder& Sedan(const VehicleShape& shape);
  /// An open off-road jeep: upright windscreen frame, roll bar, seats, bull bar, spare wheel on
  /// the tailgate, flared arches over big tyres.
  VehicleBodyBuilder& Jeep(const VehicleShape& shape);
  /// A delivery van: a cab with a sloped windscreen before a tall box with a livery panel.
  VehicleBodyBuilder& BoxVan(const VehicleShape& shape);
  /// A forklift with its forks toward +z: body, rounded counterweight, overhead guard, mast.
  VehicleBodyBuilder& Forklift(const VehicleShape& shape);

  /// Parts the designs are made of, also for other vehicles: a box of `size` at `centre`, its
  /// edges rounded by `bevel` on drivable vehicles (kept sharp on parked ones).
  VehicleBodyBuilder& Box(const engine::Vector3& centre, const engine::Vector3& size, const engine::Color& color,
                          float bevel = 0, const engine::Quaternion& rotation = engine::Quaternion(1, 0, 0, 0));
  /// A side outline (z forward, y up) with `holes`, extruded `width` across x about x = `x`.
  VehicleBodyBuilder& Side(const engine::Outline& outline, const std::vector<engine::Outline>& holes, float width,
                           const engine::Color& color, float x = 0);
  /// A round bar along `path`.
  VehicleBodyBuilder& Bar(const std::vector<engine::Vector3>& path, float radius, const engine::Color& color);
  /// A profile turned about an axis through `centre` along `axis` (the profile's y runs along it).
  VehicleBodyBuilder& Turned(const std::vector<engine::Vector2>& profile, const engine::Vector3& centre,
                             const engine::Vector3& axis, const engine::Color& color, int segments);
  /// Any other part, placed at `at`, its vertex colours multiplied by `tint`.
  VehicleBodyBuilder& Add(const engine::Geometry& part, const engine::Vector3& at, const engine::Color& tint);
  /// A lamp lens: lit head lamps at the front, red tail lamps at the back.
  VehicleBodyBuilder& Lamp(const engine::Vector3& centre, const engine::Vector3& size, bool head);
  /// A wheel of `radius` and `width` at `centre`, its axle along x (along z when `alongZ`).
  VehicleBodyBuilder& Wheel(const engine::Vector3& centre, float radius, float width, bool alongZ = false);

  /// A tyre on a spoked rim, its axle along x through the origin, for the wheel colliders to turn.
  static engine::Geometry WheelGeometry(float radius, float width, Detail detail);
  /// The materials lamps are drawn with on drivable vehicles; they give off light.
  static const std::shared_ptr<engine::Material>& HeadLamps();
  static const std::shared_ptr<engine::Material>& TailLamps();

  /// Bakes the parts' occlusion against each other and the ground.
  VehicleBodyBuilder& BakeOcclusion();
  /// What was built, one geometry per material (null: the painted body, HeadLamps, TailLamps).
  const engine::MeshAssembly& Parts() const { return _parts; }
  /// Everything as one mesh for the painted material, lamps as their colours (parked vehicles).
  std::shared_ptr<engine::Mesh> Merged() const;

 private:
  /// The body's side outline, its bottom edge arched over both axles.
  engine::Outline ArchedSill(const VehicleShape& s, float sill, float archRadius) const;
  void Wheels(const VehicleShape& s, float width);
  bool Drivable() const { return _detail == Detail::Drivable; }

  Detail _detail;
  engine::MeshAssembly _parts;
};

}  // namespace content
