#include "content/prefabs/weapons/WeaponDesign.h"

namespace content {

namespace {
WeaponDesign Make(std::string tag, WeaponKind kind, int mag, int reserve, float frequency, float minKick, float maxKick,
                float sideKick, float shake, float damage, float length, engine::Color body, engine::Color trim,
                float pitch) {
  WeaponDesign w;
  w.tag = std::move(tag);
  w.kind = kind;
  w.magCapacity = mag;
  w.reserve = reserve;
  w.shootFrequency = frequency;
  w.minKick = minKick;
  w.maxKick = maxKick;
  w.sideKick = sideKick;
  w.shake = shake;
  w.damage = damage;
  w.length = length;
  w.body = body;
  w.trim = trim;
  w.shotPitch = pitch;
  return w;
}
}  // namespace

const std::array<WeaponDesign, WeaponCatalog::Count>& WeaponCatalog::All() {
  using K = WeaponKind;
  using engine::Color;
  static const std::array<WeaponDesign, Count> all = [] {
    std::array<WeaponDesign, Count> a{
        Make("TT33", K::Pistol, 8, 40, 0.3f, 0.4f, 0.8f, 0.2f, 2, 25, 0.22f, {0.15f, 0.15f, 0.16f}, {0.35f, 0.2f, 0.1f}, 1.4f),
        Make("AK47", K::Rifle, 30, 90, 0.12f, 0.2f, 0.5f, 0.2f, 3, 30, 0.8f, {0.18f, 0.17f, 0.16f}, {0.55f, 0.3f, 0.12f}, 0.9f),
        Make("M4A1", K::Rifle, 30, 120, 0.1f, 0.15f, 0.35f, 0.15f, 2.5f, 26, 0.75f, {0.12f, 0.12f, 0.13f}, {0.25f, 0.25f, 0.27f}, 1.0f),
        Make("SCAR", K::Rifle, 20, 80, 0.14f, 0.3f, 0.6f, 0.2f, 3.5f, 38, 0.8f, {0.55f, 0.47f, 0.33f}, {0.15f, 0.15f, 0.15f}, 0.85f),
        Make("G36C", K::Rifle, 30, 120, 0.11f, 0.15f, 0.3f, 0.1f, 2.5f, 28, 0.7f, {0.22f, 0.24f, 0.2f}, {0.1f, 0.1f, 0.1f}, 1.05f),
        Make("MP5", K::SubmachineGun, 30, 150, 0.08f, 0.1f, 0.25f, 0.2f, 2, 18, 0.55f, {0.1f, 0.1f, 0.11f}, {0.3f, 0.3f, 0.32f}, 1.25f),
        Make("UMP45", K::SubmachineGun, 25, 125, 0.09f, 0.15f, 0.3f, 0.2f, 2.2f, 22, 0.6f, {0.28f, 0.28f, 0.3f}, {0.12f, 0.12f, 0.12f}, 1.15f),
        Make("P90", K::SubmachineGun, 50, 200, 0.07f, 0.1f, 0.2f, 0.25f, 1.8f, 16, 0.5f, {0.3f, 0.32f, 0.26f}, {0.1f, 0.1f, 0.1f}, 1.35f),
        Make("SPAS12", K::Shotgun, 8, 32, 0.8f, 1.5f, 2.5f, 0.5f, 6, 90, 0.85f, {0.1f, 0.1f, 0.1f}, {0.4f, 0.4f, 0.42f}, 0.6f),
        Make("AWM", K::SniperRifle, 5, 25, 1.2f, 2, 3, 0.3f, 5, 150, 1.1f, {0.25f, 0.3f, 0.2f}, {0.05f, 0.05f, 0.05f}, 0.7f),
    };
    a[9].firstPersonScope = true;
    a[9].aimFieldOfView = 20;
    a[8].aimFieldOfView = 55;
    return a;
  }();
  return all;
}

}  // namespace content
