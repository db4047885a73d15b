/*
 * Paints the menu's own pictures in code and hands them out as sprites. Avatars, mission buttons
 * and gun pictures are each drawn into a pixel buffer, which Register turns into a named texture
 * in the engine's TextureLibrary. The names are fixed, with an index added for avatars and guns,
 * so a second call registers the same names again.
 */
#include "content/prefabs/menu/MenuPictures.h"

#include <array>
#include <string>

#include "content/prefabs/hud/WeaponIconArt.h"
#include "content/prefabs/panels/PixelPainter.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace content {

using namespace engine;

Sprite MenuPictures::Register(Engine& e, const std::string& name, PixelBuffer pixels) {
  // The size is read before the buffer is moved into the texture. The sprite keeps only the
  // texture's name, so two different pictures must not share one.
  const float w = static_cast<float>(pixels.Width), h = static_cast<float>(pixels.Height);
  e.GetService<TextureLibrary>().Register(name, Texture::FromPixels(std::move(pixels)));
  Sprite sprite;
  sprite.Texture = name;
  sprite.Region = {0, 0, w, h};
  return sprite;
}

std::vector<Sprite> MenuPictures::Avatars(Engine& e) {
  const std::array<Color, 4> backs{
      {{0.85f, 0.45f, 0.2f}, {0.25f, 0.55f, 0.8f}, {0.35f, 0.65f, 0.35f}, {0.7f, 0.3f, 0.6f}}};
  const std::array<Color, 4> skins{
      {{0.9f, 0.72f, 0.56f}, {0.62f, 0.45f, 0.32f}, {0.8f, 0.62f, 0.48f}, {0.45f, 0.32f, 0.24f}}};
  const std::array<Color, 4> helmets{
      {{0.28f, 0.33f, 0.2f}, {0.15f, 0.15f, 0.18f}, {0.6f, 0.08f, 0.08f}, {0.62f, 0.54f, 0.38f}}};
  std::vector<Sprite> sprites;
  // The three palettes are read side by side, so each needs a colour for every portrait. Later
  // shapes cover earlier ones: the face goes down before the helmet and eyes.
  for (size_t i = 0; i < backs.size(); ++i) {
    PixelBuffer p(64, 64);
    PixelPainter paint(p);
    paint.Box(0, 0, 64, 64, backs[i]);
    paint.Box(14, 50, 50, 64, helmets[i]);  // shoulders
    paint.Disc(32, 32, 16, skins[i]);
    paint.Disc(32, 28, 18, helmets[i], 26);  // helmet over the brow
    paint.Box(24, 33, 28, 37, {0.1f, 0.1f, 0.1f});
    paint.Box(36, 33, 40, 37, {0.1f, 0.1f, 0.1f});
    sprites.push_back(Register(e, "menu/avatar" + std::to_string(i), std::move(p)));
  }
  return sprites;
}

Sprite MenuPictures::MissionButton(Engine& e, bool open) {
  PixelBuffer p(64, 64);
  PixelPainter paint(p);
  const Color face = open ? Color{0.93f, 0.62f, 0.18f} : Color{0.22f, 0.24f, 0.27f};
  const Color edge = open ? Color{0.7f, 0.42f, 0.08f} : Color{0.14f, 0.15f, 0.17f};
  paint.Box(0, 0, 64, 64, edge);
  paint.Box(4, 4, 60, 60, face);
  if (!open) {
    const Color metal{0.55f, 0.58f, 0.62f};
    // The smaller disc in the face colour turns the metal disc into a ring 4 pixels thick, and the
    // lock's body then hides its lower part.
    paint.Disc(32, 26, 10, metal);
    paint.Disc(32, 26, 6, face);
    paint.Box(20, 28, 44, 48, metal);
    paint.Box(30, 34, 34, 42, edge);
  }
  return Register(e, open ? "menu/mission-open" : "menu/mission-locked", std::move(p));
}

std::vector<Sprite> MenuPictures::Guns(Engine& e, const Warden::MenuCatalog& catalog) {
  std::vector<Sprite> sprites;
  for (size_t i = 0; i < catalog.weapons.size(); ++i) {
    // `weapon` is a number in WeaponCatalog, `i` a place in the menu's list. An unknown weapon
    // still adds a sprite, so the result lines up with catalog.weapons.
    const int weapon = WeaponCatalog::IndexOf(catalog.weapons[i].tag);
    // A weapon the catalogue does not know has no model to show: its picture stays empty.
    PixelBuffer p = weapon < 0 ? PixelBuffer(200, 100) : WeaponIconArt::Paint(weapon, 200, 100);
    sprites.push_back(Register(e, "menu/gun" + std::to_string(i), std::move(p)));
  }
  return sprites;
}

}  // namespace content
