#include "content/prefabs/vehicles/VehicleBodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/procedural/BevelBox.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Tube.h"

namespace content {
namespace {

using engine::Color;
using engine::Geometry;
using engine::Mathf;
using engine::Outline;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

const Color Glass(0.1f, 0.13f, 0.17f);
const Color ClearGlass(0.32f, 0.42f, 0.47f);
const Color Trim(0.07f, 0.07f, 0.08f);
const Color Rubber(0.05f, 0.05f, 0.05f);
const Color Chrome(0.6f, 0.61f, 0.63f);
const Color HeadLens(1.0f, 0.97f, 0.86f);
const Color TailLens(0.8f, 0.06f, 0.04f);

// Outlines are drawn with x along the vehicle (toward its front) and y up; turned a quarter to the
// left, x runs along +z and the extrusion's depth across.
const Quaternion SideOn = Mathf::Euler(0, -90, 0);

std::shared_ptr<engine::Material> Glowing(const Color& light) {
  auto m = std::make_shared<engine::Material>(Color::White());
  m->Emission = light;
  return m;
}

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The point on the line from `a` to `b` at height `y`.
float AlongAt(const Vector2& a, const Vector2& b, float y) { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); }

// A thin pane lying on the slope from `low` to `high` (x along, y up), pushed out by half its thickness.
void Pane(VehicleBodyBuilder& b, const Vector2& low, const Vector2& high, float width, const Color& color) {
  const Vector2 d = high - low;
  const float length = glm::length(d);
  const bool front = d.x < 0;  // a windscreen climbs backward, a rear window forward
  const Vector2 out = front ? Vector2(-d.y, d.x) / length * -1.0f : Vector2(-d.y, d.x) / length;
  const Vector2 mid = (low + high) * 0.5f + out * 0.012f;
  const float pitch = Mathf::Rad2Deg * std::atan2(d.y, std::abs(d.x)) * (front ? 1.0f : -1.0f);
  b.Box({0, mid.y, mid.x}, {width, 0.02f, length - 0.06f}, color, 0, Mathf::Euler(pitch, 0, 0));
}

}  // namespace

VehicleBodyBuilder& VehicleBodyBuilder::Box(const Vector3& centre, const Vector3& size, const Color& color, float bevel,
                                            const Quaternion& rotation) {
  static const Geometry unit = engine::BevelBox::Build({Vector3(1), 0, 1, 1});
  if (Drivable() && bevel > 0) {
    _parts.Add(engine::BevelBox::Build({size, bevel, 1, 1}), centre, color, nullptr, rotation);
  } else {
    _parts.Add(unit, centre, color, nullptr, rotation, size);
  }
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Side(const Outline& outline, const std::vector<Outline>& holes, float width,
                                             const Color& color, float x) {
  _parts.Add(engine::Extrusion::Build({outline, holes, width, 1}), {x, 0, 0}, color, nullptr, SideOn);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Bar(const std::vector<Vector3>& path, float radius, const Color& color) {
  _parts.Add(engine::Tube::Build({path, radius, Drivable() ? 8 : 5, true}), Vector3(0), color);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Turned(const std::vector<Vector2>& profile, const Vector3& centre,
                                               const Vector3& axis, const Color& color, int segments) {
  const Quaternion toAxis = Mathf::FromToRotation(Vector3(0, 1, 0), axis);
  _parts.Add(engine::Lathe::Build({profile, segments, 40}), centre, color, nullptr, toAxis);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Add(const Geometry& part, const Vector3& at, const Color& tint) {
  _parts.Add(part, at, tint);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Lamp(const Vector3& centre, const Vector3& size, bool head) {
  static const Geometry unit = engine::BevelBox::Build({Vector3(1), 0, 1, 1});
  _parts.Add(unit, centre, head ? HeadLens : TailLens, head ? HeadLamps() : TailLamps(), Quaternion(1, 0, 0, 0), size);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Wheel(const Vector3& centre, float radius, float width, bool alongZ) {
  _parts.Add(WheelGeometry(radius, width, _detail), centre, Color::White(), nullptr,
             alongZ ? Mathf::Euler(0, 90, 0) : Quaternion(1, 0, 0, 0));
  return *this;
}

Geometry VehicleBodyBuilder::WheelGeometry(float radius, float width, Detail detail) {
  const bool drivable = detail == Detail::Drivable;
  const int segments = drivable ? 18 : 8;
  const float h = width / 2, rim = radius * 0.62f, c = std::min(radius * 0.15f, h * 0.5f);
  // Turned about y, then laid on its side so the axle runs along x.
  const Quaternion onSide = Mathf::Euler(0, 0, 90);
  engine::MeshAssembly wheel;
  // The tyre: tread and rounded shoulders, its sidewalls running in to the rim.
  const std::vector<Vector2> tyre = drivable
                                        ? std::vector<Vector2>{{rim, -h * 0.9f}, {radius - c, -h}, {radius, -h + c},
                                                               {radius, h - c},  {radius - c, h},  {rim, h * 0.9f}}
                                        : std::vector<Vector2>{{rim, -h}, {radius, -h}, {radius, h}, {rim, h}};
  wheel.Add(engine::Lathe::Build({tyre, segments, 40}), Vector3(0), Rubber, nullptr, onSide);
  // The rim's face on each side, dished toward the hub; drawn inward so it faces out along the axle.
  const std::vector<Vector2> face =
      drivable ? std::vector<Vector2>{{rim, h * 0.85f}, {rim * 0.5f, h * 0.4f}, {rim * 0.3f, h * 0.55f}, {0, h * 0.55f}}
               : std::vector<Vector2>{{rim, h * 0.8f}, {0, h * 0.8f}};
  const Geometry disc = engine::Lathe::Build({face, drivable ? 12 : 6, 40});
  for (float flip : {0.0f, 180.0f}) wheel.Add(disc, Vector3(0), Chrome, nullptr, onSide * Mathf::Euler(flip, 0, 0));
  if (drivable) {
    // Dark spokes between the rim's openings show the wheel turning.
    static const Geometry unit = engine::BevelBox::Build({Vector3(1), 0, 1, 1});
    for (int i = 0; i < 5; ++i) {
      const Quaternion turn = onSide * Mathf::Euler(0, 72.0f * static_cast<float>(i), 0);
      for (float side : {-1.0f, 1.0f})
        wheel.Add(unit, turn * Vector3(rim * 0.62f, side * h * 0.62f, 0), Shade(Chrome, 0.35f), nullptr, turn,
                  {rim * 0.5f, 0.02f, rim * 0.18f});
    }
  }
  return wheel.Merged();
}

const std::shared_ptr<engine::Material>& VehicleBodyBuilder::HeadLamps() {
  static const auto m = Glowing({1.3f, 1.2f, 0.95f, 1});
  return m;
}

const std::shared_ptr<engine::Material>& VehicleBodyBuilder::TailLamps() {
  static const auto m = Glowing({1.4f, 0.08f, 0.04f, 1});
  return m;
}

Outline VehicleBodyBuilder::ArchedSill(const VehicleShape& s, float sill, float archRadius) const {
  const float half = s.Size.z / 2;
  const int steps = Drivable() ? 7 : 4;
  Outline o{{-half + 0.06f, sill}};
  for (float axle : {-s.AxleZ, s.AxleZ}) {
    // From where the arch leaves the sill, over the wheel's top and down again.
    const float lift = std::clamp((sill - s.WheelRadius) / archRadius, -0.9f, 0.9f);
    const float from = Mathf::PI - std::asin(lift), to = std::asin(lift);
    for (int i = 0; i <= steps; ++i) {
      const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      o.push_back({axle + archRadius * std::cos(a), s.WheelRadius + archRadius * std::sin(a)});
    }
  }
  o.push_back({half - 0.06f, sill});
  return o;
}

void VehicleBodyBuilder::Wheels(const VehicleShape& s, float width) {
  if (Drivable()) return;
  for (float z : {-s.AxleZ, s.AxleZ})
    for (float x : {-s.TrackX, s.TrackX}) Wheel({x, s.WheelRadius, z}, s.WheelRadius, width);
}

VehicleBodyBuilder& VehicleBodyBuilder::Sedan(const VehicleShape& s) {
  const float W = s.Size.x, H = s.Size.y, L = s.Size.z, half = L / 2, r = s.WheelRadius;
  // Mirrors stand out beyond the body of a drivable car; a parked one fills its width.
  const float body = W - (Drivable() ? 0.16f : 0.04f), cabin = body * 0.86f;
  const float sill = r * 0.75f, belt = H * 0.62f, roof = H;
  // The lower body: nose, bonnet rising to the windscreen, the boot and the tail.
  Outline side = ArchedSill(s, sill, r * 1.2f);
  for (const Vector2& p : std::initializer_list<Vector2>{{half - 0.02f, H * 0.26f},
                                                         {half, H * 0.4f},
                                                         {half - 0.14f, H * 0.54f},
                                                         {L * 0.2f, belt},
                                                         {-L * 0.31f, belt},
                                                         {-half + 0.12f, belt - 0.02f},
                                                         {-half, H * 0.46f},
                                                         {-half + 0.02f, H * 0.26f}})
    side.push_back(p);
  Side(side, {}, body, s.Paint);
  // The cabin, its side windows cut through over dark glass.
  const Vector2 a0(L * 0.2f, belt - 0.02f), a1(L * 0.03f, roof - 0.03f), c1(-L * 0.2f, roof - 0.03f),
      c0(-L * 0.31f, belt - 0.02f);
  const Outline cab{a0, a1, {-L * 0.01f, roof}, {-L * 0.16f, roof}, c1, c0};
  const float low = belt + 0.05f, high = roof - 0.1f, pillar = -L * 0.03f;
  const Outline front{{AlongAt(a0, a1, low) - 0.09f, low},
                      {AlongAt(a0, a1, high) - 0.09f, high},
                      {pillar + 0.05f, high},
                      {pillar + 0.05f, low}};
  const Outline rear{{pillar - 0.05f, low},
                     {pillar - 0.05f, high},
                     {AlongAt(c0, c1, high) + 0.09f, high},
                     {AlongAt(c0, c1, low) + 0.09f, low}};
  Side(cab, {front, rear}, cabin, s.Paint);
  for (const Outline& window : {front, rear}) {
    Outline grown(window);
    for (Vector2& p : grown) p.y += p.y > (low + high) / 2 ? 0.03f : -0.03f;
    Side(grown, {}, cabin - 0.05f, Glass);
  }
  Pane(*this, a0, a1, cabin - 0.1f, Glass);
  Pane(*this, c0, c1, cabin - 0.1f, Glass);
  // Door lines and handles, bumpers, grille, plates, the sills' shadow and mirrors.
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {L * 0.19f, pillar, -L * 0.24f})
      Box({x * body / 2, (sill + belt) / 2 + 0.05f, z}, {0.012f, belt - sill - 0.12f, 0.02f}, Trim);
    if (!Drivable()) continue;  // too small to see on a car across the street
    for (float z : {pillar + 0.2f, -L * 0.2f}) Box({x * body / 2, belt - 0.1f, z}, {0.03f, 0.03f, 0.14f}, Chrome);
    Box({x * (cabin / 2 + 0.1f), belt + 0.06f, L * 0.17f}, {0.18f, 0.1f, 0.12f}, s.Paint, 0.03f);
  }
  for (float z : {-1.0f, 1.0f}) Box({0, H * 0.24f, z * (half - 0.08f)}, {body + 0.04f, H * 0.13f, 0.18f}, Trim, 0.05f);
  Box({0, H * 0.4f, half - 0.03f}, {body * 0.42f, H * 0.1f, 0.04f}, Trim);
  for (float z : {-1.0f, 1.0f}) Box({0, H * 0.34f, z * (half + 0.01f)}, {0.5f, 0.11f, 0.02f}, Color(0.9f, 0.9f, 0.86f));
  Box({0, sill + 0.02f, 0}, {body - 0.1f, 0.08f, s.AxleZ * 2 - r * 2.2f}, Trim);
  for (float x : {-1.0f, 1.0f}) {
    Lamp({x * body * 0.36f, H * 0.42f, half - 0.06f}, {body * 0.2f, H * 0.07f, 0.12f}, true);
    // Tail lamps on a dark panel, so they read against any paint.
    Box({x * body * 0.36f, H * 0.45f, -half + 0.015f}, {body * 0.26f, H * 0.12f, 0.04f}, Trim);
    Lamp({x * body * 0.37f, H * 0.45f, -half + 0.005f}, {body * 0.22f, H * 0.085f, 0.04f}, false);
  }
  Wheels(s, std::min(0.24f, W * 0.14f));
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Jeep(const VehicleShape& s) {
  const float W = s.Size.x, H = s.Size.y, L = s.Size.z, r = s.WheelRadius;
  const float body = W - 0.2f, half = L / 2 - 0.25f;  // the bull bar and the spare wheel take the ends
  const float sill = r * 1.05f, tub = r * 2.5f, bonnet = tub + 0.08f, screen = L * 0.12f;
  // A square tub with a flat bonnet, arched high over the tyres.
  Outline side = ArchedSill(s, sill, r * 1.15f);
  side.front() = {-half, sill};
  side.back() = {half, sill};
  for (const Vector2& p : std::initializer_list<Vector2>{
           {half, bonnet - 0.12f}, {half - 0.06f, bonnet}, {screen, bonnet}, {screen, tub}, {-half, tub}})
    side.push_back(p);
  Side(side, {}, body, s.Paint);
  // Flared arches standing off the tub over each wheel.
  for (float z : {-s.AxleZ, s.AxleZ})
    for (float x : {-1.0f, 1.0f}) Box({x * (body / 2 + 0.05f), r * 2.22f, z}, {0.12f, 0.07f, r * 2.5f}, Trim);
  // The open tub: dark floor, two seats and the steering wheel behind an upright windscreen.
  Box({0, tub + 0.005f, -half * 0.35f}, {body - 0.16f, 0.01f, half * 1.2f + screen}, Trim);
  for (float x : {-0.42f, 0.42f}) {
    Box({x, tub + 0.14f, -L * 0.08f}, {0.5f, 0.22f, 0.5f}, Shade(s.Paint, 0.5f));
    Box({x, tub + 0.48f, -L * 0.14f}, {0.5f, 0.6f, 0.12f}, Shade(s.Paint, 0.5f));
  }
  Turned({{0, -0.02f}, {0.2f, -0.02f}, {0.2f, 0.02f}, {0, 0.02f}}, {-0.42f, tub + 0.5f, screen - 0.3f}, {0, 0.5f, -1},
         Trim, Drivable() ? 10 : 6);
  const float top = bonnet + 0.55f, frame = body / 2 - 0.05f;
  Bar({{-frame, bonnet, screen}, {-frame, top, screen - 0.08f}, {frame, top, screen - 0.08f}, {frame, bonnet, screen}},
      0.035f, Trim);
  Box({0, (bonnet + top) / 2, screen - 0.04f}, {body - 0.14f, top - bonnet - 0.08f, 0.02f}, ClearGlass, 0,
      Mathf::Euler(-5, 0, 0));
  // The roll bar over the back seats, braced to the tailgate.
  const float bar = -L * 0.2f, barTop = H - 0.1f;
  Bar({{-frame, tub, bar}, {-frame, barTop, bar}, {frame, barTop, bar}, {frame, tub, bar}}, 0.045f, Trim);
  for (float x : {-frame, frame}) Bar({{x, barTop - 0.05f, bar}, {x, tub, -half + 0.1f}}, 0.035f, Trim);
  // Bull bar, bumpers, grille, round head lamps, tail lamps and the spare wheel.
  Bar({{-body * 0.38f, r * 1.2f, half + 0.1f},
       {-body * 0.38f, bonnet - 0.05f, half + 0.16f},
       {body * 0.38f, bonnet - 0.05f, half + 0.16f},
       {body * 0.38f, r * 1.2f, half + 0.1f}},
      0.04f, Trim);
  for (float z : {-1.0f, 1.0f}) Box({0, r * 1.15f, z * (half + 0.05f)}, {W - 0.1f, 0.18f, 0.16f}, Trim, 0.03f);
  Box({0, (sill + bonnet) / 2 + 0.1f, half + 0.005f}, {body * 0.4f, (bonnet - sill) * 0.5f, 0.02f}, Trim);
  for (float x : {-1.0f, 1.0f}) {
    Lamp({x * body * 0.34f, (sill + bonnet) / 2 + 0.12f, half + 0.01f}, {0.2f, 0.2f, 0.05f}, true);
    Lamp({x * (body / 2 - 0.1f), tub - 0.15f, -half - 0.01f}, {0.1f, 0.16f, 0.04f}, false);
  }
  Wheel({0, tub - r * 0.6f, -half - 0.14f}, r * 0.95f, 0.26f, true);
  Wheels(s, 0.32f);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::BoxVan(const VehicleShape& s) {
  const float W = s.Size.x, H = s.Size.y, L = s.Size.z, half = L / 2, r = s.WheelRadius;
  const float body = W - 0.12f, sill = r * 0.9f, cab = std::min(1.7f, L * 0.32f), boxFront = half - cab;
  const float bonnet = sill + (H - sill) * 0.35f, screenTop = H * 0.8f;
  // Cab and box in one side: a short nose, a sloped windscreen, the box standing a step higher.
  Outline side = ArchedSill(s, sill, r * 1.15f);
  for (const Vector2& p : std::initializer_list<Vector2>{{half, sill + 0.15f},
                                                         {half, bonnet},
                                                         {half - cab * 0.3f, bonnet + 0.1f},
                                                         {boxFront + 0.15f, screenTop},
                                                         {boxFront, screenTop},
                                                         {boxFront, H},
                                                         {-half, H}})
    side.push_back(p);
  Side(side, {}, body, s.Paint);
  const Vector2 screenLow(half - cab * 0.3f, bonnet + 0.12f), screenHigh(boxFront + 0.17f, screenTop - 0.02f);
  Pane(*this, screenLow, screenHigh, body - 0.2f, Glass);
  const float livery = (boxFront - half) / 2;
  for (float x : {-1.0f, 1.0f}) {
    // The cab door's window and a pale livery panel along the box.
    Box({x * body / 2, (bonnet + screenTop) / 2 + 0.05f, (half - cab * 0.25f + boxFront) / 2 - 0.05f},
        {0.02f, (screenTop - bonnet) * 0.6f, cab * 0.4f}, Glass);
    Box({x * body / 2, H * 0.62f, livery}, {0.02f, (H - sill) * 0.4f, boxFront + half - 0.5f},
        Color(0.95f, 0.93f, 0.88f));
  }
  Box({0, (sill + H) / 2 + 0.05f, -half}, {0.03f, H - sill - 0.3f, 0.02f}, Trim);  // rear doors' seam
  for (float z : {-1.0f, 1.0f}) Box({0, sill + 0.12f, z * (half - 0.04f)}, {body + 0.04f, 0.18f, 0.08f}, Trim);
  Box({0, bonnet - 0.15f, half + 0.005f}, {body * 0.4f, 0.16f, 0.02f}, Trim);
  for (float x : {-1.0f, 1.0f}) {
    Lamp({x * body * 0.36f, bonnet - 0.15f, half - 0.01f}, {0.26f, 0.14f, 0.04f}, true);
    Lamp({x * (body / 2 - 0.12f), sill + 0.45f, -half + 0.01f}, {0.14f, 0.24f, 0.04f}, false);
  }
  Wheels(s, 0.26f);
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::Forklift(const VehicleShape& s) {
  const float W = s.Size.x, H = s.Size.y, L = s.Size.z, r = s.WheelRadius;
  const Color steel(0.28f, 0.3f, 0.32f);
  const float back = -L / 2, mast = L / 2 - 1.15f, body = W - 0.1f;
  // The body and its rounded counterweight in one side outline.
  Outline side{{back + 0.25f, 0.18f}, {mast - 0.05f, 0.18f}, {mast - 0.05f, 0.95f}, {back + 0.9f, 0.95f},
               {back + 0.55f, 1.15f}, {back + 0.2f, 1.1f},   {back + 0.02f, 0.85f}, {back, 0.55f}};
  Side(side, {}, body - 0.24f, s.Paint);
  Box({0, 0.9f, back + 0.35f}, {body - 0.04f, 0.5f, 0.6f}, Shade(s.Paint, 0.3f), 0.08f);  // counterweight
  Box({0, 1.2f, back + 1.2f}, {0.5f, 0.14f, 0.45f}, Trim, 0.04f);                         // seat
  Box({0, 1.45f, back + 0.98f}, {0.5f, 0.45f, 0.1f}, Trim, 0.04f);
  Bar({{0, 0.95f, mast - 0.25f}, {0, 1.45f, mast - 0.45f}}, 0.03f, Trim);  // steering column
  // The overhead guard on four posts.
  const float guard = H - 0.14f, post = body / 2 - 0.08f;
  for (float x : {-post, post}) {
    Bar({{x, 0.95f, back + 0.55f}, {x, guard, back + 0.75f}}, 0.04f, Trim);
    Bar({{x, 0.95f, mast - 0.1f}, {x, guard, mast - 0.2f}}, 0.04f, Trim);
  }
  Box({0, guard, (back + mast) / 2 + 0.2f}, {body - 0.05f, 0.06f, mast - back - 0.7f}, Trim);
  // The mast, its carriage and forks reaching forward.
  for (float x : {-0.32f, 0.32f}) {
    Box({x, H * 0.48f + 0.05f, mast + 0.05f}, {0.1f, H * 0.96f - 0.1f, 0.14f}, steel);
    Box({x, 0.06f, mast + 0.62f}, {0.12f, 0.05f, 1.0f}, steel);
    Box({x, 0.4f, mast + 0.16f}, {0.12f, 0.72f, 0.05f}, steel);
  }
  Box({0, 0.62f, mast + 0.16f}, {0.9f, 0.1f, 0.06f}, steel);
  Box({0, 0.22f, mast + 0.16f}, {0.9f, 0.1f, 0.06f}, steel);
  Lamp({0, guard + 0.08f, back + 0.8f}, {0.12f, 0.1f, 0.12f}, true);  // beacon
  for (float x : {-1.0f, 1.0f}) {
    Wheel({x * (body / 2 - 0.13f), r, mast - 0.35f}, r, 0.26f);
    Wheel({x * (body / 2 - 0.13f), r * 0.8f, back + 0.45f}, r * 0.8f, 0.22f);
  }
  return *this;
}

VehicleBodyBuilder& VehicleBodyBuilder::BakeOcclusion() {
  engine::OcclusionSettings settings;
  settings.Rays = 6;
  settings.Radius = 0.35f;
  _parts.BakeOcclusion(settings);
  return *this;
}

std::shared_ptr<engine::Mesh> VehicleBodyBuilder::Merged() const { return _parts.Merged().ToMesh(); }

}  // namespace content
