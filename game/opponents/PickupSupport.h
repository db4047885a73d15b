#pragma once
// Steps every pickup shares: who touched it, its radar marker and the weapon chooser.
namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Warden {

class PlayerBehaviour;

class PickupSupport {
 public:
  PickupSupport() = delete;
  /// The player behaviour on the collider's own object, or null for anything else.
  static PlayerBehaviour* PlayerOf(engine::Collider& other);
  /// Removes the icon of the radar marker on `pickup`, if it has one.
  static void RemoveRadarMarker(engine::GameObject& pickup);
  /// Switches the radar marker on `pickup` on (so it shows its icon), if it has one.
  static void EnableRadarMarker(engine::GameObject& pickup);
  /// Selects `buttonId` in the weapon chooser of the scene and refreshes it; none: nothing.
  static void SelectInChooser(engine::GameObject& any, int buttonId);
};

}  // namespace Warden
