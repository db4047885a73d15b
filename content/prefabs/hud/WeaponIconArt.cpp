#include "content/prefabs/hud/WeaponIconArt.h"

#include <algorithm>
#include <string>

#include "content/prefabs/panels/PixelPainter.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace content {
namespace {

using engine::Color;
using engine::PixelBuffer;

// One silhouette per kind: longer guns for longer bodies, a stock for long arms, a magazine
// for automatic ones and a scope for the sniper rifle.
PixelBuffer Paint(const WeaponDesign& w) {
  PixelBuffer p(WeaponIconArt::Width, WeaponIconArt::Height);
  PixelPainter paint(p);
  // Pixels from the left and from the bottom, as the picture is read.
  auto box = [&paint, h = p.Height](int x, int y, int width, int height, Color c) {
    paint.Box(x, h - y - height, x + width, h - y, c);
  };
  const Color body = w.body, trim = w.trim, light = engine::Mathf::Lerp(w.body, Color::White(), 0.35f);
  const bool pistol = w.kind == WeaponKind::Pistol;
  const int length = pistol ? 40 : std::clamp(static_cast<int>(w.length * 80), 56, 90);
  const int x0 = (WeaponIconArt::Width - length) / 2;
  box(x0, 22, length, 8, body);                         // receiver and barrel
  box(x0 + length - 4, 24, 4, 4, light);                // muzzle
  box(x0 + (pistol ? 4 : length / 3), 8, 7, 14, trim);  // grip
  if (!pistol) box(x0, 14, length / 5, 12, trim);       // stock
  if (w.kind == WeaponKind::Rifle || w.kind == WeaponKind::SubmachineGun)
    box(x0 + length / 2, 10, 6, 12, body);                                                // magazine
  if (w.kind == WeaponKind::Shotgun) box(x0 + length / 2, 18, length / 3, 4, trim);       // pump
  if (w.kind == WeaponKind::SniperRifle) box(x0 + length / 3, 31, length / 3, 5, light);  // scope
  return p;
}

}  // namespace

std::shared_ptr<const Warden::WeaponIcons> WeaponIconArt::Build(engine::Engine& e) {
  auto icons = std::make_shared<Warden::WeaponIcons>();
  auto& textures = e.GetService<engine::TextureLibrary>();
  for (const WeaponDesign& w : WeaponCatalog::All()) {
    const std::string name = "WeaponIcon/" + w.tag;
    textures.Register(name, engine::Texture::FromPixels(Paint(w)));
    icons->weaponIconInfos.push_back({engine::Sprite{name, {0, 0, Width, Height}}, w.tag});
  }
  return icons;
}

}  // namespace content
