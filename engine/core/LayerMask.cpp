/*
 * Maps 32 layer numbers to names and back through one shared table, which renaming changes for
 * every later lookup.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match one, at first slot 3.
  if (name.empty()) return -1;
  // Of duplicate names, the lowest layer wins.
  for (int i = 0; i < 32; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (auto n : names) {
    int l = NameToLayer(n);
    // Unknown names are skipped; "Water" and "UI" set bits 4 and 5, 16 + 32 = 48.
    if (l >= 0) mask.value |= 1u << l;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer >= 0 && layer < 32) Names()[layer] = std::string(name);
}

}  // namespace engine
