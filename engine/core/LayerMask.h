#pragma once
// Named layers 0..31 and 32-bit masks over them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of layers as a 32-bit mask; the layer names are process-wide project settings.
struct LayerMask {
  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t v) : value(v) {}
  static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

  /// Layer index of `name`, or −1 if no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Name of a layer, empty when unnamed or out of range.
  static std::string LayerToName(int layer);
  /// Mask of the named layers; unknown names are skipped.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  /// Names a layer (0..31). Layers 0, 1, 2, 4 and 5 start as "Default", "TransparentFX",
  /// "Ignore Raycast", "Water" and "UI".
  static void SetLayerName(int layer, std::string_view name);
};

}  // namespace engine
