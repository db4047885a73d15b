#include "content/prefabs/weapons/WeaponModelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string_view>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/core/Assert.h"
#include "engine/procedural/BevelBox.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Tube.h"

namespace content {
namespace {

using engine::Color;
using engine::Geometry;
using engine::Matrix4;
using engine::Outline;
using engine::Vector2;
using engine::Vector3;

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

const Color Steel(0.46f, 0.47f, 0.5f);

/// Points of a gun in the coordinates it is drawn in, before the grip moves to the origin.
struct Points {
  Vector3 muzzle, eject, foreGrip, sight;
};

// The corners of a regular polygon round `centre` (round holes in slabs).
Outline Circle(Vector2 centre, float radius, int corners) {
  Outline o;
  for (int i = 0; i < corners; ++i) {
    const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(corners);
    o.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
  }
  return o;
}

// The shapes guns are made of, drawn mostly as seen from the right: outlines and profiles are
// given as (z, y), z along the barrel. Every part lands in one geometry with its colour in the
// vertices, so a gun is one mesh and one draw call.
class GunParts {
 public:
  /// `far`: for guns only ever seen at a distance (other soldiers'): sharp blocks, fewer steps round.
  explicit GunParts(bool far = false) : _far(far) {}

  // A flat piece cut to a side outline, `width` thick across x and centred on `x`: receivers,
  // stocks, grips, guards. Sawn-out holes show what lies behind them.
  void Slab(const Outline& side, float width, const Color& c, const std::vector<Outline>& holes = {}, float x = 0) {
    engine::ExtrusionSettings s;
    s.Outer = side;
    s.Holes = holes;
    s.Depth = width;
    // The outline's x runs along the barrel and its depth across the gun.
    Matrix4 m(1);
    m[0] = {0, 0, 1, 0};
    m[2] = {-1, 0, 0, 0};
    m[3] = {x, 0, 0, 1};
    _shape.Append(engine::Extrusion::Build(s), m, c);
  }

  // A box with softened edges (bevel 0: sharp, for small bits where the rounding would not show).
  void Block(const Vector3& centre, const Vector3& size, const Color& c, float bevel = 0.003f) {
    engine::BevelBoxSettings s;
    s.Size = size;
    s.Bevel = _far ? 0 : bevel;
    s.Segments = 1;
    _shape.Append(engine::BevelBox::Build(s), glm::translate(Matrix4(1), centre), c);
  }

  // A round rod along `path`: barrels, gas tubes, struts, handles.
  void Rod(const std::vector<Vector3>& path, float radius, const Color& c, int segments = 8) {
    engine::TubeSettings s;
    s.Path = path;
    s.Radius = radius;
    s.Segments = Round(segments);
    _shape.Append(engine::Tube::Build(s), Matrix4(1), c);
  }

  // A profile of (radius, z) turned round the line along z at height `y`: muzzles, scopes, pumps.
  void Turned(const std::vector<Vector2>& profile, float y, const Color& c, int segments = 10) {
    engine::LatheSettings s;
    s.Profile = profile;
    s.Segments = Round(segments);
    // The lathe turns round its y, which becomes the barrel's z.
    Matrix4 m(1);
    m[1] = {0, 0, 1, 0};
    m[2] = {0, -1, 0, 0};
    m[3] = {0, y, 0, 1};
    _shape.Append(engine::Lathe::Build(s), m, c);
  }

  void Ball(const Vector3& centre, float radius, const Color& c) {
    _shape.Append(engine::Icosphere::Build(radius, _far ? 0 : 1), glm::translate(Matrix4(1), centre), c);
  }

  // A pistol grip hanging `drop` under its top edge (zBack .. zFront at yTop), raked back by
  // `rake` degrees. Returns where the hand holds it, a little down its middle.
  Vector3 Grip(float zBack, float zFront, float yTop, float drop, float rake, float width, const Color& c) {
    const float s = std::tan(glm::radians(rake)) * drop;
    Slab({{zFront, yTop},
          {zBack, yTop},
          {zBack - s, yTop - drop + 0.006f},
          {zBack - s + 0.008f, yTop - drop},
          {zFront - s, yTop - drop},
          {zFront - s * 0.5f + 0.003f, yTop - drop * 0.5f}},
         width, c);
    return {0, yTop - drop * 0.4f, (zBack + zFront) / 2 - s * 0.4f};
  }

  // A trigger guard from zBack to zFront under yTop, `depth` deep, with its trigger.
  void Guard(float zBack, float zFront, float yTop, float depth, const Color& c) {
    const Outline outer{{zBack, yTop},
                        {zFront, yTop},
                        {zFront, yTop - depth * 0.4f},
                        {zFront - 0.012f, yTop - depth},
                        {zBack + 0.004f, yTop - depth},
                        {zBack, yTop - depth * 0.7f}};
    // The opening: the loop shrunk round its middle, so the bar is as thick all round.
    const Vector2 middle((zBack + zFront) / 2, yTop - depth / 2);
    const float t = 0.005f;
    const Vector2 keep(1 - 2 * t / (zFront - zBack), 1 - 2 * t / depth);
    Outline hole;
    for (const Vector2& p : outer) hole.push_back(middle + (p - middle) * keep);
    Slab(outer, 0.01f, c, {hole});
    Block({0, yTop - depth * 0.4f, zBack + (zFront - zBack) * 0.42f}, {0.005f, depth * 0.55f, 0.005f}, c, 0);
  }

  // A magazine whose back edge runs down from (zBack, yTop) for `length`, bending forward on a
  // circle of `radius` (a large radius is all but straight); its top spans zBack .. zFront.
  void Magazine(float zBack, float zFront, float yTop, float length, float radius, float width, const Color& c) {
    const Vector2 centre(zBack + radius, yTop);
    const float inner = radius - (zFront - zBack), sweep = length / radius;
    const int steps = sweep > 0.2f ? 5 : 1;
    Outline o;
    for (int i = 0; i <= steps; ++i) {
      const float a = engine::Mathf::PI + sweep * static_cast<float>(i) / static_cast<float>(steps);
      o.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
    }
    for (int i = steps; i >= 0; --i) {
      const float a = engine::Mathf::PI + sweep * static_cast<float>(i) / static_cast<float>(steps);
      o.push_back(centre + inner * Vector2(std::cos(a), std::sin(a)));
    }
    Slab(o, width, c);
  }

  // A rail's teeth along z on top of yBase.
  void Rail(float zBack, float zFront, float yBase, float width, const Color& c) {
    const float pitch = 0.02f, base = yBase + 0.005f, top = yBase + 0.01f;
    Outline o{{zFront, yBase}, {zBack, yBase}, {zBack, base}};
    for (float z = zBack + 0.005f; z + 0.012f < zFront; z += pitch)
      o.insert(o.end(), {{z, base}, {z, top}, {z + 0.012f, top}, {z + 0.012f, base}});
    o.push_back({zFront, base});
    Slab(o, width, c);
  }

  // The finished gun, moved so the hand's grip is the origin. No occlusion is baked: at a gun's
  // size on screen it does not show, and the menu builds all ten before its first frame.
  WeaponModel Finish(const Vector3& hand, const Points& p) {
    _shape.Transform(glm::translate(Matrix4(1), -hand));
    return {std::move(_shape), p.muzzle - hand, p.eject - hand, p.foreGrip - hand, p.sight - hand};
  }

  Geometry& Shape() { return _shape; }

 private:
  int Round(int segments) const { return _far ? std::max(5, segments * 3 / 5) : segments; }

  Geometry _shape;
  bool _far;
};

// The Tokarev: a slim slide with rear serrations over a raked grip with brown panels.
WeaponModel Tt33(GunParts& g, const WeaponDesign& w) {
  const Color blued = w.body, slide = Shade(w.body, 1.25f);
  const float bore = 0.058f;
  g.Slab({{-0.032f, 0.073f}, {0.152f, 0.073f}, {0.158f, 0.068f}, {0.158f, 0.042f}, {-0.032f, 0.042f}}, 0.026f, slide);
  for (int i = 0; i < 5; ++i)
    g.Block({0, 0.058f, -0.024f + 0.006f * static_cast<float>(i)}, {0.0275f, 0.026f, 0.0025f}, Shade(blued, 0.6f), 0);
  g.Block({0, 0.034f, 0.05f}, {0.024f, 0.018f, 0.17f}, blued, 0.002f);
  g.Turned({{0, 0.156f}, {0.0075f, 0.156f}, {0.0075f, 0.161f}, {0.004f, 0.161f}, {0.004f, 0.159f}, {0, 0.159f}}, bore,
           Shade(blued, 0.8f));
  g.Guard(0.012f, 0.068f, 0.026f, 0.032f, blued);
  const Vector3 hand = g.Grip(-0.036f, 0.008f, 0.028f, 0.1f, 12, 0.024f, blued);
  g.Slab({{0.0f, 0.016f}, {-0.03f, 0.016f}, {-0.048f, -0.062f}, {-0.016f, -0.062f}}, 0.029f, w.trim);
  g.Slab({{-0.032f, 0.05f}, {-0.044f, 0.07f}, {-0.038f, 0.075f}, {-0.028f, 0.06f}}, 0.01f, blued);  // hammer
  g.Block({0, 0.077f, 0.146f}, {0.004f, 0.008f, 0.008f}, blued, 0);
  g.Block({0, 0.077f, -0.024f}, {0.014f, 0.008f, 0.006f}, blued, 0);
  g.Block({0, -0.076f, -0.035f}, {0.022f, 0.008f, 0.04f}, blued, 0.002f);
  // The left hand cups the right one from below and in front.
  return g.Finish(
      hand,
      {{0, bore, 0.161f}, {0.014f, 0.066f, 0.05f}, hand + Vector3(-0.025f, -0.01f, 0.015f), {0, 0.082f, -0.024f}});
}

// The Kalashnikov: wooden stock, grip and handguards, the gas tube over the barrel, the slanted
// muzzle brake and the long curved magazine.
WeaponModel Ak47(GunParts& g, const WeaponDesign& w) {
  const Color steel = w.body, wood = w.trim;
  const float bore = 0.048f;
  g.Block({0, 0.04f, 0.05f}, {0.046f, 0.06f, 0.25f}, steel, 0.004f);
  g.Rod({{0, 0.062f, -0.07f}, {0, 0.062f, 0.165f}}, 0.021f, Shade(steel, 1.15f), 10);  // dust cover
  g.Block({0, 0.078f, 0.19f}, {0.03f, 0.022f, 0.05f}, steel);
  g.Block({0, 0.04f, 0.272f}, {0.054f, 0.042f, 0.195f}, wood, 0.01f);
  g.Rod({{0, 0.08f, 0.2f}, {0, 0.08f, 0.355f}}, 0.014f, wood);
  g.Rod({{0, 0.08f, 0.355f}, {0, 0.08f, 0.43f}}, 0.008f, steel);
  g.Block({0, 0.064f, 0.43f}, {0.024f, 0.04f, 0.026f}, steel);
  g.Rod({{0, bore, 0.17f}, {0, bore, 0.53f}}, 0.009f, steel);
  g.Turned({{0, 0.53f}, {0.0115f, 0.53f}, {0.0115f, 0.566f}, {0.005f, 0.566f}, {0.005f, 0.56f}, {0, 0.56f}}, bore,
           Shade(steel, 0.7f));
  g.Block({0, 0.05f, 0.5f}, {0.022f, 0.024f, 0.03f}, steel);
  g.Block({0, 0.074f, 0.503f}, {0.01f, 0.032f, 0.012f}, steel, 0);
  g.Magazine(0.072f, 0.122f, 0.018f, 0.22f, 0.43f, 0.03f, Shade(steel, 1.3f));
  g.Guard(0.005f, 0.07f, 0.012f, 0.04f, steel);
  const Vector3 hand = g.Grip(-0.035f, 0.005f, 0.012f, 0.1f, 18, 0.032f, wood);
  g.Slab({{-0.075f, 0.068f},
          {-0.33f, 0.046f},
          {-0.345f, 0.04f},
          {-0.345f, -0.072f},
          {-0.33f, -0.08f},
          {-0.2f, -0.032f},
          {-0.075f, 0.01f}},
         0.04f, wood);
  g.Slab({{-0.345f, 0.042f}, {-0.353f, 0.042f}, {-0.353f, -0.075f}, {-0.345f, -0.075f}}, 0.042f, steel);
  g.Block({0.03f, 0.05f, 0.13f}, {0.016f, 0.012f, 0.018f}, steel, 0);   // charging handle
  g.Block({0.025f, 0.038f, 0.02f}, {0.004f, 0.012f, 0.09f}, steel, 0);  // safety lever
  return g.Finish(hand, {{0, bore, 0.566f}, {0.025f, 0.062f, 0.08f}, {-0.022f, 0.02f, 0.27f}, {0, 0.09f, 0.19f}});
}

// The carbine: flat-top rail with a carry handle, round handguard, the A-frame front sight, the
// buffer tube and its collapsible stock.
WeaponModel M4a1(GunParts& g, const WeaponDesign& w) {
  const Color black = w.body, lower = Shade(w.body, 1.2f);
  const float bore = 0.056f;
  g.Block({0, 0.056f, 0.05f}, {0.044f, 0.05f, 0.23f}, black, 0.004f);
  g.Slab({{-0.062f, 0.032f},
          {0.16f, 0.032f},
          {0.16f, 0.014f},
          {0.128f, 0.006f},
          {0.124f, -0.034f},
          {0.058f, -0.034f},
          {0.054f, 0.004f},
          {-0.062f, 0.0f}},
         0.04f, lower);
  g.Rail(-0.062f, 0.16f, 0.08f, 0.022f, black);
  g.Slab({{-0.045f, 0.088f}, {0.1f, 0.088f}, {0.1f, 0.098f}, {0.086f, 0.134f}, {-0.038f, 0.134f}, {-0.045f, 0.124f}},
         0.02f, black, {{{-0.026f, 0.097f}, {0.084f, 0.097f}, {0.074f, 0.119f}, {-0.02f, 0.119f}}});
  g.Block({0, 0.14f, -0.032f}, {0.016f, 0.014f, 0.018f}, black, 0);
  g.Turned({{0, 0.165f}, {0.021f, 0.165f}, {0.025f, 0.175f}, {0.025f, 0.325f}, {0.021f, 0.335f}, {0, 0.335f}},
           bore - 0.004f, black, 8);
  g.Turned({{0, 0.158f}, {0.029f, 0.158f}, {0.029f, 0.17f}, {0, 0.17f}}, bore - 0.004f, lower);  // delta ring
  g.Block({0, bore, 0.35f}, {0.024f, 0.024f, 0.03f}, black);
  g.Slab({{0.328f, 0.064f}, {0.372f, 0.064f}, {0.355f, 0.118f}, {0.349f, 0.118f}}, 0.012f, black,
         {{{0.34f, 0.07f}, {0.36f, 0.07f}, {0.353f, 0.098f}, {0.348f, 0.098f}}});
  g.Rod({{0, bore, 0.335f}, {0, bore, 0.5f}}, 0.0075f, black);
  g.Turned({{0, 0.5f}, {0.0105f, 0.5f}, {0.0105f, 0.54f}, {0.005f, 0.54f}, {0.005f, 0.534f}, {0, 0.534f}}, bore, black);
  g.Magazine(0.062f, 0.12f, -0.03f, 0.17f, 0.9f, 0.024f, Shade(black, 1.4f));
  g.Guard(0.0f, 0.058f, 0.002f, 0.032f, black);
  const Vector3 hand = g.Grip(-0.03f, 0.005f, 0.002f, 0.095f, 20, 0.03f, black);
  g.Rod({{0, 0.062f, -0.062f}, {0, 0.062f, -0.255f}}, 0.014f, black);
  g.Slab({{-0.165f, 0.076f},
          {-0.282f, 0.078f},
          {-0.292f, 0.07f},
          {-0.292f, -0.062f},
          {-0.28f, -0.068f},
          {-0.25f, -0.02f},
          {-0.2f, 0.036f},
          {-0.165f, 0.044f}},
         0.036f, w.trim);
  g.Slab({{-0.292f, 0.072f}, {-0.302f, 0.072f}, {-0.302f, -0.064f}, {-0.292f, -0.064f}}, 0.038f, black);
  g.Block({0, 0.086f, -0.07f}, {0.03f, 0.008f, 0.014f}, black, 0);
  g.Rod({{0.02f, 0.062f, -0.02f}, {0.033f, 0.062f, -0.012f}}, 0.006f, black, 6);  // forward assist
  g.Block({0.023f, 0.058f, 0.05f}, {0.002f, 0.016f, 0.045f}, Shade(black, 1.6f), 0);
  return g.Finish(hand, {{0, bore, 0.54f}, {0.025f, 0.058f, 0.05f}, {-0.022f, 0.024f, 0.25f}, {0, 0.135f, -0.032f}});
}

// The SCAR: a long boxy upper in tan with a rail the whole way, black grip and magazine, the
// folding stock with its cheek riser.
WeaponModel Scar(GunParts& g, const WeaponDesign& w) {
  const Color tan = w.body, black = w.trim;
  const float bore = 0.064f;
  g.Block({0, 0.066f, 0.1f}, {0.05f, 0.06f, 0.4f}, tan, 0.006f);
  g.Rail(-0.1f, 0.3f, 0.094f, 0.024f, black);
  g.Slab({{-0.09f, 0.038f},
          {0.145f, 0.038f},
          {0.145f, 0.022f},
          {0.128f, -0.024f},
          {0.07f, -0.024f},
          {0.064f, 0.012f},
          {-0.09f, 0.01f}},
         0.044f, tan);
  g.Block({0, 0.03f, 0.235f}, {0.03f, 0.014f, 0.12f}, black);
  g.Magazine(0.074f, 0.124f, -0.02f, 0.15f, 1.6f, 0.026f, black);
  g.Guard(0.0f, 0.064f, 0.01f, 0.034f, black);
  const Vector3 hand = g.Grip(-0.032f, 0.004f, 0.012f, 0.095f, 18, 0.032f, black);
  g.Rod({{0, bore, 0.3f}, {0, bore, 0.43f}}, 0.009f, black);
  g.Turned({{0, 0.43f}, {0.013f, 0.43f}, {0.013f, 0.472f}, {0.006f, 0.472f}, {0.006f, 0.466f}, {0, 0.466f}}, bore,
           black);
  g.Block({-0.03f, 0.072f, 0.21f}, {0.014f, 0.012f, 0.02f}, black, 0);  // charging handle, left
  g.Slab({{-0.1f, 0.094f},
          {-0.34f, 0.094f},
          {-0.35f, 0.084f},
          {-0.35f, -0.05f},
          {-0.335f, -0.058f},
          {-0.3f, -0.045f},
          {-0.2f, 0.02f},
          {-0.1f, 0.036f}},
         0.038f, tan, {{{-0.28f, 0.072f}, {-0.14f, 0.072f}, {-0.14f, 0.046f}, {-0.2f, 0.036f}, {-0.28f, 0.008f}}});
  g.Block({0, 0.1f, -0.25f}, {0.03f, 0.012f, 0.13f}, black);  // cheek riser
  g.Slab({{-0.35f, 0.086f}, {-0.36f, 0.086f}, {-0.36f, -0.052f}, {-0.35f, -0.052f}}, 0.04f, black);
  g.Block({0, 0.112f, 0.27f}, {0.008f, 0.02f, 0.01f}, black, 0);
  g.Block({0, 0.112f, -0.07f}, {0.016f, 0.018f, 0.012f}, black, 0);
  return g.Finish(hand, {{0, bore, 0.472f}, {0.026f, 0.07f, 0.06f}, {-0.022f, 0.024f, 0.22f}, {0, 0.115f, -0.07f}});
}

// The G36C: one smooth polymer receiver with vents in its tapered handguard, the tall carry
// handle, the large guard, a smoky magazine and the skeleton stock.
WeaponModel G36c(GunParts& g, const WeaponDesign& w) {
  const Color body = w.body, black = w.trim;
  const float bore = 0.056f;
  std::vector<Outline> vents;
  for (float z : {0.15f, 0.18f, 0.21f})
    vents.push_back({{z, 0.048f}, {z + 0.016f, 0.048f}, {z + 0.016f, 0.068f}, {z, 0.068f}});
  g.Slab({{-0.07f, 0.086f}, {0.215f, 0.086f}, {0.248f, 0.07f}, {0.25f, 0.042f}, {0.236f, 0.028f}, {-0.07f, 0.028f}},
         0.048f, body, vents);
  g.Block({0, 0.012f, 0.1f}, {0.04f, 0.034f, 0.064f}, body);
  g.Magazine(0.074f, 0.126f, 0.0f, 0.17f, 0.7f, 0.026f, engine::Mathf::Lerp(body, Color(0.55f, 0.5f, 0.4f), 0.7f));
  g.Slab({{-0.04f, 0.084f}, {0.13f, 0.084f}, {0.13f, 0.1f}, {0.112f, 0.128f}, {-0.03f, 0.128f}, {-0.045f, 0.115f}},
         0.026f, body, {{{-0.022f, 0.093f}, {0.112f, 0.093f}, {0.1f, 0.112f}, {-0.016f, 0.112f}}});
  g.Rod({{0, bore, 0.25f}, {0, bore, 0.35f}}, 0.008f, black);
  g.Turned({{0, 0.35f}, {0.011f, 0.35f}, {0.011f, 0.385f}, {0.005f, 0.385f}, {0.005f, 0.38f}, {0, 0.38f}}, bore, black);
  g.Block({0, 0.092f, 0.16f}, {0.012f, 0.014f, 0.016f}, black, 0);  // cocking handle
  g.Guard(0.0f, 0.066f, 0.03f, 0.05f, black);
  const Vector3 hand = g.Grip(-0.034f, 0.004f, 0.03f, 0.105f, 16, 0.032f, black);
  g.Slab({{-0.07f, 0.084f}, {-0.3f, 0.08f}, {-0.31f, 0.07f}, {-0.31f, -0.05f}, {-0.295f, -0.055f}, {-0.07f, 0.03f}},
         0.03f, black, {{{-0.285f, 0.064f}, {-0.09f, 0.068f}, {-0.09f, 0.042f}, {-0.285f, -0.035f}}});
  return g.Finish(hand, {{0, bore, 0.385f}, {0.026f, 0.062f, 0.04f}, {-0.026f, 0.024f, 0.2f}, {0, 0.13f, -0.02f}});
}

// The MP5: round receiver with the cocking tube, the fat rounded fore end, hooded front and drum
// rear sights, the strongly curved magazine and the sliding stock on two rods.
WeaponModel Mp5(GunParts& g, const WeaponDesign& w) {
  const Color black = w.body, grey = w.trim;
  const float bore = 0.046f;
  g.Rod({{0, 0.058f, -0.06f}, {0, 0.058f, 0.2f}}, 0.022f, black, 10);
  g.Block({0, 0.042f, 0.07f}, {0.04f, 0.03f, 0.25f}, black);
  g.Rod({{0, 0.072f, 0.2f}, {0, 0.072f, 0.3f}}, 0.011f, black);
  g.Turned(
      {{0, 0.13f}, {0.022f, 0.13f}, {0.029f, 0.142f}, {0.031f, 0.2f}, {0.029f, 0.245f}, {0.022f, 0.252f}, {0, 0.252f}},
      0.036f, grey);
  g.Rod({{0, bore, 0.25f}, {0, bore, 0.31f}}, 0.008f, black);
  g.Turned({{0, 0.305f}, {0.0105f, 0.305f}, {0.0105f, 0.33f}, {0.005f, 0.33f}, {0.005f, 0.326f}, {0, 0.326f}}, bore,
           black);
  std::vector<Vector3> hood;
  for (int i = 0; i <= 6; ++i) {
    const float a = engine::Mathf::PI * static_cast<float>(i) / 6;
    hood.push_back({0.012f * std::cos(a), 0.086f + 0.012f * std::sin(a), 0.29f});
  }
  g.Rod(hood, 0.003f, black, 5);
  g.Block({0, 0.086f, 0.29f}, {0.004f, 0.016f, 0.006f}, black, 0);
  g.Block({0, 0.08f, 0.29f}, {0.03f, 0.01f, 0.02f}, black, 0);
  g.Rod({{-0.016f, 0.092f, -0.035f}, {0.016f, 0.092f, -0.035f}}, 0.013f, black, 10);  // drum rear sight
  g.Block({0, 0.08f, -0.035f}, {0.02f, 0.012f, 0.02f}, black, 0);
  g.Block({0, 0.02f, 0.1f}, {0.03f, 0.03f, 0.05f}, black, 0.002f);
  g.Magazine(0.08f, 0.108f, 0.01f, 0.2f, 0.33f, 0.022f, black);
  g.Slab({{-0.05f, 0.03f}, {0.07f, 0.03f}, {0.07f, 0.018f}, {-0.05f, 0.014f}}, 0.036f, grey);
  g.Guard(-0.002f, 0.058f, 0.016f, 0.034f, grey);
  const Vector3 hand = g.Grip(-0.038f, 0.0f, 0.016f, 0.095f, 18, 0.032f, grey);
  for (float x : {-0.014f, 0.014f}) g.Rod({{x, 0.062f, -0.06f}, {x, 0.062f, -0.28f}}, 0.005f, black, 6);
  g.Slab({{-0.275f, 0.078f},
          {-0.29f, 0.078f},
          {-0.296f, 0.062f},
          {-0.296f, -0.04f},
          {-0.286f, -0.052f},
          {-0.275f, -0.046f}},
         0.042f, black);
  return g.Finish(hand, {{0, bore, 0.33f}, {0.022f, 0.065f, 0.07f}, {-0.024f, 0.006f, 0.19f}, {0, 0.1f, -0.035f}});
}

// The UMP: a long box of a receiver with a rail, the straight magazine, the skeleton grip and
// the folding skeleton stock.
WeaponModel Ump45(GunParts& g, const WeaponDesign& w) {
  const Color body = w.body, black = w.trim;
  const float bore = 0.05f;
  g.Slab({{-0.08f, 0.086f},
          {0.27f, 0.086f},
          {0.282f, 0.074f},
          {0.282f, 0.006f},
          {0.142f, 0.006f},
          {0.132f, -0.012f},
          {0.082f, -0.012f},
          {0.072f, 0.006f},
          {-0.08f, 0.006f}},
         0.05f, body);
  for (float x : {-0.0255f, 0.0255f}) g.Block({x, 0.048f, 0.2f}, {0.003f, 0.03f, 0.12f}, Shade(body, 0.75f), 0);
  g.Rail(-0.05f, 0.2f, 0.084f, 0.022f, black);
  g.Slab({{0.086f, -0.01f}, {0.128f, -0.01f}, {0.132f, -0.18f}, {0.09f, -0.18f}}, 0.028f, black);
  g.Block({0, -0.183f, 0.111f}, {0.032f, 0.008f, 0.048f}, black, 0.002f);
  g.Guard(0.03f, 0.072f, 0.008f, 0.034f, black);
  g.Slab({{0.034f, 0.008f}, {0.0f, -0.092f}, {-0.04f, -0.097f}, {-0.076f, -0.032f}, {-0.086f, 0.008f}}, 0.032f, black,
         {{{-0.014f, -0.004f}, {-0.03f, -0.058f}, {-0.06f, -0.03f}, {-0.07f, -0.004f}}});
  const Vector3 hand(0, -0.04f, -0.003f);
  g.Rod({{0, bore, 0.28f}, {0, bore, 0.3f}}, 0.01f, black);
  g.Turned({{0, 0.298f}, {0.012f, 0.298f}, {0.012f, 0.312f}, {0.006f, 0.312f}, {0.006f, 0.308f}, {0, 0.308f}}, bore,
           black);
  g.Slab({{-0.08f, 0.076f}, {-0.3f, 0.07f}, {-0.31f, 0.06f}, {-0.31f, -0.05f}, {-0.295f, -0.055f}, {-0.08f, 0.016f}},
         0.026f, black, {{{-0.29f, 0.055f}, {-0.1f, 0.06f}, {-0.1f, 0.032f}, {-0.29f, -0.035f}}});
  g.Block({-0.029f, 0.07f, 0.2f}, {0.012f, 0.012f, 0.02f}, black, 0);
  g.Block({0, 0.1f, 0.18f}, {0.006f, 0.014f, 0.01f}, black, 0);
  g.Block({0, 0.1f, -0.03f}, {0.016f, 0.016f, 0.014f}, black, 0);
  return g.Finish(hand, {{0, bore, 0.312f}, {0.026f, 0.065f, 0.07f}, {-0.026f, 0.0f, 0.22f}, {0, 0.105f, -0.03f}});
}

// The P90: a bullpup shell with the thumbhole loop at the front, the magazine lying on top and a
// sight over it; the shells drop out under the butt.
WeaponModel P90(GunParts& g, const WeaponDesign& w) {
  const Color body = w.body, black = w.trim;
  const float bore = 0.04f;
  g.Slab(
      {{-0.265f, 0.07f}, {-0.275f, 0.05f}, {-0.278f, -0.03f}, {-0.27f, -0.055f}, {-0.25f, -0.068f}, {-0.2f, -0.068f},
       {-0.15f, -0.05f}, {-0.1f, -0.03f},  {-0.065f, -0.03f}, {-0.055f, -0.06f}, {-0.05f, -0.1f},   {-0.035f, -0.112f},
       {0.0f, -0.11f},   {0.13f, -0.11f},  {0.16f, -0.095f},  {0.175f, -0.06f},  {0.2f, -0.02f},    {0.23f, 0.012f},
       {0.24f, 0.04f},   {0.232f, 0.062f}, {0.2f, 0.07f}},
      0.056f, body,
      {{{-0.012f, -0.02f},
        {0.12f, -0.02f},
        {0.148f, -0.05f},
        {0.14f, -0.09f},
        {0.125f, -0.095f},
        {0.005f, -0.095f},
        {-0.015f, -0.07f}}});
  g.Slab({{-0.14f, 0.074f}, {0.15f, 0.074f}, {0.162f, 0.086f}, {0.152f, 0.1f}, {-0.14f, 0.1f}}, 0.046f,
         engine::Mathf::Lerp(body, Color(0.6f, 0.55f, 0.4f), 0.6f));
  g.Block({0, 0.112f, 0.08f}, {0.03f, 0.026f, 0.07f}, black, 0.004f);
  g.Rod({{0, bore, 0.23f}, {0, bore, 0.27f}}, 0.009f, black);
  g.Turned({{0, 0.265f}, {0.011f, 0.265f}, {0.011f, 0.29f}, {0.005f, 0.29f}, {0.005f, 0.286f}, {0, 0.286f}}, bore,
           black);
  g.Slab({{-0.272f, 0.062f}, {-0.284f, 0.06f}, {-0.286f, -0.03f}, {-0.276f, -0.056f}}, 0.052f, black);
  for (float x : {-0.03f, 0.03f}) g.Block({x, 0.04f, 0.17f}, {0.008f, 0.01f, 0.016f}, black, 0);
  g.Block({0, -0.03f, 0.01f}, {0.006f, 0.02f, 0.006f}, black, 0);
  // The hand holds the bar behind the loop with its thumb through it.
  const Vector3 hand(0, -0.06f, -0.035f);
  return g.Finish(hand, {{0, bore, 0.29f}, {0, -0.072f, -0.16f}, {-0.032f, -0.045f, 0.16f}, {0, 0.13f, 0.07f}});
}

// The SPAS-12: the perforated shield over the barrel, the magazine tube under it with the ribbed
// pump, and the folding metal stock with its hook.
WeaponModel Spas12(GunParts& g, const WeaponDesign& w) {
  const Color black = w.body, grey = w.trim;
  const float bore = 0.066f;
  g.Block({0, 0.046f, 0.04f}, {0.05f, 0.07f, 0.21f}, black, 0.005f);
  g.Rod({{0, bore, 0.14f}, {0, bore, 0.6f}}, 0.011f, Shade(black, 0.6f));
  g.Turned({{0, 0.595f}, {0.013f, 0.595f}, {0.013f, 0.61f}, {0.008f, 0.61f}, {0.008f, 0.605f}, {0, 0.605f}}, bore,
           black);
  std::vector<Outline> holes;
  for (int i = 0; i < 5; ++i) holes.push_back(Circle({0.175f + 0.05f * static_cast<float>(i), 0.0665f}, 0.011f, 8));
  g.Slab({{0.145f, 0.051f}, {0.42f, 0.051f}, {0.42f, 0.082f}, {0.145f, 0.082f}}, 0.03f, Shade(black, 2.2f), holes);
  g.Rod({{0, 0.03f, 0.14f}, {0, 0.03f, 0.52f}}, 0.014f, black);
  g.Turned({{0, 0.52f}, {0.015f, 0.52f}, {0.015f, 0.535f}, {0.01f, 0.54f}, {0, 0.54f}}, 0.03f, grey);
  std::vector<Vector2> pump{{0, 0.22f}, {0.02f, 0.22f}, {0.024f, 0.226f}};
  for (int i = 0; i < 4; ++i) {
    const float z = 0.25f + 0.03f * static_cast<float>(i);
    pump.insert(pump.end(), {{0.024f, z}, {0.0205f, z + 0.004f}, {0.0205f, z + 0.01f}, {0.024f, z + 0.014f}});
  }
  pump.insert(pump.end(), {{0.024f, 0.375f}, {0.02f, 0.38f}, {0, 0.38f}});
  g.Turned(pump, 0.032f, grey);
  g.Guard(0.0f, 0.06f, 0.012f, 0.036f, black);
  const Vector3 hand = g.Grip(-0.035f, 0.002f, 0.014f, 0.1f, 18, 0.034f, grey);
  for (float x : {-0.019f, 0.019f}) g.Rod({{x, 0.07f, -0.065f}, {x, 0.062f, -0.31f}}, 0.0055f, black, 6);
  g.Rod({{0, 0.018f, -0.065f}, {0, -0.055f, -0.31f}}, 0.0055f, black, 6);
  g.Slab({{-0.308f, 0.074f},
          {-0.322f, 0.074f},
          {-0.326f, 0.06f},
          {-0.326f, -0.064f},
          {-0.318f, -0.072f},
          {-0.308f, -0.068f}},
         0.044f, black);
  g.Rod({{0, 0.074f, -0.1f}, {0, 0.1f, -0.085f}, {0, 0.112f, -0.105f}, {0, 0.105f, -0.13f}}, 0.005f, black, 6);
  return g.Finish(hand, {{0, bore, 0.61f}, {0.026f, 0.055f, 0.07f}, {-0.026f, 0.008f, 0.3f}, {0, 0.09f, 0.0f}});
}

// The AWM: a thumbhole stock with a skeleton butt, the round action and its bolt handle, the
// long barrel with a muzzle brake and the big scope on two mounts.
WeaponModel Awm(GunParts& g, const WeaponDesign& w) {
  const Color body = w.body, black = w.trim;
  const float bore = 0.07f, eye = 0.13f;
  g.Slab(
      {{0.38f, 0.056f},
       {0.38f, 0.022f},
       {0.356f, 0.005f},
       {0.062f, 0.0f},
       {0.056f, -0.012f},
       {-0.008f, -0.012f},
       {-0.02f, -0.1f},
       {-0.06f, -0.106f},
       {-0.1f, -0.08f},
       {-0.14f, -0.07f},
       {-0.42f, -0.065f},
       {-0.52f, -0.086f},
       {-0.535f, -0.08f},
       {-0.535f, 0.08f},
       {-0.52f, 0.09f},
       {-0.4f, 0.096f},
       {-0.22f, 0.09f},
       {-0.16f, 0.056f},
       {-0.1f, 0.05f}},
      0.05f, body,
      {{{-0.13f, 0.035f}, {-0.058f, 0.035f}, {-0.046f, 0.0f}, {-0.055f, -0.06f}, {-0.085f, -0.056f}, {-0.13f, -0.036f}},
       {{-0.45f, 0.062f}, {-0.29f, 0.062f}, {-0.29f, -0.036f}, {-0.45f, -0.036f}}});
  g.Guard(-0.006f, 0.054f, -0.01f, 0.04f, black);
  g.Block({0, -0.012f, 0.09f}, {0.03f, 0.044f, 0.056f}, black);
  g.Rod({{0, bore, -0.08f}, {0, bore, 0.2f}}, 0.018f, black, 10);
  g.Rod({{0, bore, -0.105f}, {0, bore, -0.08f}}, 0.013f, black, 10);
  g.Rod({{0.012f, bore, -0.045f}, {0.04f, bore - 0.008f, -0.05f}, {0.05f, bore - 0.024f, -0.056f}}, 0.005f, Steel, 6);
  g.Ball({0.052f, bore - 0.03f, -0.058f}, 0.011f, Steel);
  g.Turned({{0, 0.2f}, {0.016f, 0.2f}, {0.0135f, 0.32f}, {0.011f, 0.8f}, {0, 0.8f}}, bore, black);
  g.Turned({{0, 0.8f}, {0.016f, 0.8f}, {0.016f, 0.862f}, {0.008f, 0.862f}, {0.008f, 0.856f}, {0, 0.856f}}, bore, black);
  g.Turned({{0, -0.11f},
            {0.021f, -0.11f},
            {0.023f, -0.088f},
            {0.016f, -0.06f},
            {0.015f, 0.12f},
            {0.027f, 0.17f},
            {0.028f, 0.222f},
            {0.023f, 0.228f},
            {0, 0.228f}},
           eye, black, 12);
  g.Turned({{0, 0.2285f}, {0.021f, 0.2285f}, {0, 0.229f}}, eye, Color(0.25f, 0.45f, 0.65f), 12);  // lens
  g.Rod({{0, eye + 0.012f, 0.03f}, {0, eye + 0.03f, 0.03f}}, 0.01f, black);
  g.Rod({{0.012f, eye, 0.03f}, {0.03f, eye, 0.03f}}, 0.01f, black);
  for (float z : {-0.02f, 0.1f}) g.Block({0, 0.1f, z}, {0.022f, 0.03f, 0.02f}, black, 0);
  const Vector3 hand(0, -0.05f, -0.034f);
  return g.Finish(hand, {{0, bore, 0.862f}, {0.02f, bore + 0.005f, 0.03f}, {-0.028f, 0.0f, 0.24f}, {0, eye, -0.11f}});
}

struct GunBuild {
  std::string_view tag;
  WeaponModel (*build)(GunParts&, const WeaponDesign&);
};

constexpr std::array<GunBuild, WeaponCatalog::Count> kGuns{{{"TT33", Tt33},
                                                            {"AK47", Ak47},
                                                            {"M4A1", M4a1},
                                                            {"SCAR", Scar},
                                                            {"G36C", G36c},
                                                            {"MP5", Mp5},
                                                            {"UMP45", Ump45},
                                                            {"P90", P90},
                                                            {"SPAS12", Spas12},
                                                            {"AWM", Awm}}};

WeaponModel Build(int index, WeaponDetail detail) {
  const GunBuild& gun = kGuns[static_cast<std::size_t>(index)];
  WARDEN_ASSERT(gun.tag == WeaponCatalog::Tag(index), "Content", "the guns are listed out of catalogue order");
  GunParts parts(detail == WeaponDetail::Far);
  return gun.build(parts, WeaponCatalog::All()[static_cast<std::size_t>(index)]);
}

}  // namespace

const WeaponModel& WeaponModelBuilder::Model(int index, WeaponDetail detail) {
  static std::array<std::array<std::optional<WeaponModel>, 2>, WeaponCatalog::Count> models;
  static const WeaponModel none;
  WARDEN_CHECK_OR_RETURN(index >= 0 && index < WeaponCatalog::Count, "Content", "no such weapon", none);
  std::optional<WeaponModel>& model = models[static_cast<std::size_t>(index)][detail == WeaponDetail::Far];
  if (!model) model = Build(index, detail);
  return *model;
}

void WeaponModelBuilder::Show(engine::GameObject& object, int index, WeaponDetail detail) {
  const std::string name =
      std::string("Weapon/") + WeaponCatalog::Tag(index) + (detail == WeaponDetail::Far ? "/far" : "");
  WeaponModels::Show(object, name, [index, detail] { return Model(index, detail).Shape.ToMesh(); });
}

const Geometry& WeaponModelBuilder::Grenade() {
  static const Geometry grenade = [] {
    GunParts g;
    Geometry& shape = g.Shape();
    // The body in rows of segments: eight flat sides round, grooves between the rows.
    engine::LatheSettings body;
    body.Segments = 8;
    body.CreaseDegrees = 30;
    body.Profile.push_back({0, -0.05f});
    for (int i = 0; i <= 10; ++i) {
      const float y = -0.046f + 0.0086f * static_cast<float>(i);
      const float r = 0.046f * std::sqrt(std::max(0.0f, 1 - (y / 0.05f) * (y / 0.05f)));
      body.Profile.push_back({i % 2 ? r * 0.86f : r, y});
    }
    body.Profile.push_back({0.012f, 0.044f});
    body.Profile.push_back({0, 0.044f});
    shape.Append(engine::Lathe::Build(body), Matrix4(1), Color(0.22f, 0.3f, 0.16f));
    engine::LatheSettings fuze;
    fuze.Profile = {{0, 0.04f}, {0.012f, 0.04f}, {0.012f, 0.06f}, {0.009f, 0.066f}, {0, 0.066f}};
    fuze.Segments = 10;
    shape.Append(engine::Lathe::Build(fuze), Matrix4(1), Steel);
    // The lever runs from the fuze's top down the body's side.
    engine::ExtrusionSettings lever;
    lever.Outer = {{0.0f, 0.066f},    {0.02f, 0.066f}, {0.03f, 0.058f},  {0.05f, 0.02f},  {0.052f, -0.012f},
                   {0.046f, -0.012f}, {0.044f, 0.02f}, {0.026f, 0.054f}, {0.018f, 0.06f}, {0.0f, 0.06f}};
    lever.Depth = 0.014f;
    shape.Append(engine::Extrusion::Build(lever), Matrix4(1), Shade(Steel, 0.8f));
    std::vector<Vector3> ring;
    for (int i = 0; i <= 10; ++i) {
      const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / 10;
      ring.push_back({-0.025f + 0.012f * std::cos(a), 0.052f + 0.012f * std::sin(a), 0});
    }
    g.Rod(ring, 0.0022f, Color(0.75f, 0.68f, 0.42f), 5);
    g.Rod({{-0.004f, 0.052f, 0}, {-0.014f, 0.052f, 0}}, 0.0018f, Color(0.75f, 0.68f, 0.42f), 5);
    return g.Finish(Vector3(0), {}).Shape;
  }();
  return grenade;
}

}  // namespace content
