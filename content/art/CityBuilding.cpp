#include "content/art/CityBuilding.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtSeed.h"
#include "content/art/ArtShapes.h"

namespace content {
namespace {

using engine::Color;
using engine::ModelBuilder;
using engine::Vector3;

const Color Walls[] = {{0.74f, 0.67f, 0.58f, 1}, {0.6f, 0.32f, 0.25f, 1}, {0.86f, 0.8f, 0.66f, 1},
                       {0.56f, 0.6f, 0.66f, 1},  {0.8f, 0.62f, 0.42f, 1}, {0.5f, 0.45f, 0.42f, 1}};
const Color Signs[] = {{0.8f, 0.15f, 0.12f, 1}, {0.1f, 0.5f, 0.55f, 1}, {0.9f, 0.7f, 0.1f, 1}, {0.15f, 0.3f, 0.7f, 1}};
const Color Glass(0.16f, 0.2f, 0.26f);
const Color Frame(0.88f, 0.86f, 0.8f);
const Color DoorWood(0.3f, 0.2f, 0.13f);

constexpr float ShopFloor = 3.6f, Storey = 3.0f;

// One face of the building: where it lies and which way it looks, as a frame to place things in.
struct Face {
  Vector3 centre;  // the face's centre at ground height (y of the building's foot)
  Vector3 out;     // outward normal
  Vector3 along;   // to the face's right, seen from outside
  float width;
  float yaw;  // turns a part built facing -z to face out
  Vector3 At(float x, float y, float depth) const { return centre + along * x + Vector3(0, y, 0) + out * depth; }
};

struct Builder {
  ModelBuilder body, glow;
  bool anyGlow = false;
  ArtSeed random;
  bool night;
  bool distant;

  // A part lying flat on `face`: `size` across, up and out from it.
  void OnFace(const Face& f, float x, float y, float depth, const Vector3& size, const Color& c, bool glowing = false) {
    ArtShapes::Block(glowing ? glow : body, f.At(x, y, depth), size, c, f.yaw);
    anyGlow |= glowing;
  }

  // A flat detail on `face`, `size` across and up, just proud of the wall.
  void Flat(const Face& f, float x, float y, float depth, const engine::Vector2& size, const Color& c,
            bool glowing = false) {
    ArtShapes::Panel(glowing ? glow : body, f.At(x, y, depth), size, c, f.yaw);
    anyGlow |= glowing;
  }

  void Window(const Face& f, float x, float y) {
    const bool lit = night && random.Next() < 0.45f;
    Flat(f, x, y, 0.01f, {1.3f, 1.8f}, Frame);
    Flat(f, x, y + 0.05f, 0.02f, {1.1f, 1.55f}, lit ? Color(0.9f, 0.7f, 0.4f) : Glass, lit);
    if (!distant) OnFace(f, x, y - 0.95f, 0.08f, {1.5f, 0.1f, 0.16f}, Frame);
  }

  void ShopFront(const Face& f, const Color& wall, const Color& sign, float shop) {
    OnFace(f, 0, shop / 2, 0.04f, {f.width - 0.2f, shop, 0.08f}, ArtShapes::Shade(wall, 0.62f));
    const float doorX = f.width > 5 ? -f.width / 2 + 1.6f : 0;
    OnFace(f, doorX, 1.1f, 0.1f, {1.2f, 2.2f, 0.08f}, DoorWood);
    OnFace(f, doorX + 0.4f, 1.1f, 0.15f, {0.08f, 0.08f, 0.06f}, Frame);  // handle
    const float shopLeft = doorX + 1.0f, shopRight = f.width / 2 - 0.5f;
    if (shopRight - shopLeft > 1.2f)
      Flat(f, (shopLeft + shopRight) / 2, 1.35f, 0.09f, {shopRight - shopLeft, 1.9f},
           night ? Color(0.85f, 0.75f, 0.5f) : Glass, night);
    OnFace(f, 0, shop - 0.45f, 0.14f, {f.width * 0.7f, 0.6f, 0.12f}, sign, night);
    Flat(f, 0, shop - 0.45f, 0.21f, {f.width * 0.45f, 0.18f}, Color(0.95f, 0.93f, 0.85f), night);
    // An awning over the shop windows, sloping out.
    OnFace(f, (shopLeft + shopRight) / 2, 2.75f, 0.6f, {std::max(1.0f, shopRight - shopLeft), 0.1f, 1.1f},
           ArtShapes::Shade(sign, 0.9f));
  }

  void Storeys(const Face& f, float from, float height) {
    const int floors = std::max(1, static_cast<int>((height - from - 0.8f) / Storey));
    const int across = std::max(1, static_cast<int>(f.width / 2.3f));
    const float step = f.width / static_cast<float>(across);
    for (int storey = 0; storey < floors; ++storey)
      for (int i = 0; i < across; ++i)
        Window(f, -f.width / 2 + step * (static_cast<float>(i) + 0.5f),
               from + Storey * static_cast<float>(storey) + 1.5f);
  }
};

}  // namespace

CityBuildingMeshes CityBuilding::Build(const Vector3& size, std::uint32_t seed, float streetSide, bool night,
                                       bool distant) {
  Builder b{{}, {}, false, ArtSeed(seed), night, distant};
  const Color wall = Walls[b.random.Below(6)];
  const Color sign = Signs[b.random.Below(4)];
  const float foot = -size.y / 2, h = size.y;
  const float shop = std::min(ShopFloor, h * 0.4f);
  const Vector3 half = size / 2.0f;
  ArtShapes::Block(b.body, {0, 0, 0}, size, wall);
  // A plinth of darker stone under the walls.
  ArtShapes::Block(b.body, {0, foot + 0.25f, 0}, {size.x + 0.1f, 0.5f, size.z + 0.1f}, ArtShapes::Shade(wall, 0.7f));
  const Face faces[] = {{{0, foot, -half.z}, {0, 0, -1}, {1, 0, 0}, size.x, 0},
                        {{0, foot, half.z}, {0, 0, 1}, {-1, 0, 0}, size.x, 180},
                        {{-half.x, foot, 0}, {-1, 0, 0}, {0, 0, -1}, size.z, 90},
                        {{half.x, foot, 0}, {1, 0, 0}, {0, 0, 1}, size.z, -90}};
  for (int i = 0; i < 4; ++i) {
    if (distant && i == 1) continue;
    const Face& f = faces[i];
    const bool front = i == 0 || (i == 2 && streetSide < 0) || (i == 3 && streetSide > 0);
    if (front && h > 5) b.ShopFront(f, wall, sign, shop);
    b.Storeys(f, front && h > 5 ? shop : 0.0f, h);
  }
  // Ledges between the shop floor and the storeys and every other storey, and the cornice.
  const Color stone = ArtShapes::Shade(wall, 1.15f);
  for (float y = shop; y < h - 2.0f; y += 2 * Storey)
    ArtShapes::Block(b.body, {0, foot + y, 0}, {size.x + 0.25f, 0.18f, size.z + 0.25f}, stone);
  ArtShapes::Block(b.body, {0, foot + h - 0.2f, 0}, {size.x + 0.5f, 0.4f, size.z + 0.5f}, stone);
  // Parapet round the roof, and roof gear.
  const float top = foot + h, wallT = 0.25f;
  const Color parapet = ArtShapes::Shade(wall, 0.85f);
  ArtShapes::Block(b.body, {0, top + 0.35f, -half.z + wallT / 2}, {size.x, 0.7f, wallT}, parapet);
  ArtShapes::Block(b.body, {0, top + 0.35f, half.z - wallT / 2}, {size.x, 0.7f, wallT}, parapet);
  ArtShapes::Block(b.body, {-half.x + wallT / 2, top + 0.35f, 0}, {wallT, 0.7f, size.z}, parapet);
  ArtShapes::Block(b.body, {half.x - wallT / 2, top + 0.35f, 0}, {wallT, 0.7f, size.z}, parapet);
  const Color gear(0.62f, 0.63f, 0.64f);
  ArtShapes::Block(b.body, {half.x * 0.35f, top + 0.6f, -half.z * 0.3f}, {1.6f, 1.2f, 1.2f}, gear);
  if (b.random.Next() < 0.5f) {
    ArtShapes::Post(b.body, {-half.x * 0.4f, top, half.z * 0.3f}, 1.4f, 0.12f, Color(0.3f, 0.3f, 0.3f));
    ArtShapes::Post(b.body, {-half.x * 0.4f, top + 1.4f, half.z * 0.3f}, 1.6f, 0.9f, Color(0.45f, 0.35f, 0.28f), 12);
  } else {
    ArtShapes::Block(b.body, {-half.x * 0.3f, top + 1.1f, half.z * 0.35f}, {1.8f, 2.2f, 1.8f}, parapet);  // stair house
  }
  return {b.body.Build(), b.anyGlow ? b.glow.Build() : nullptr};
}

}  // namespace content
