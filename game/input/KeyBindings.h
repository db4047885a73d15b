#pragma once
// Which key or mouse button each desktop action uses, kept in the preference store by key
// position (scancode), so a French or German keyboard keeps the places the defaults have.
// Rebinding to an input another action holds swaps the two.
#include <array>
#include <optional>
#include <string_view>

#include "engine/input/InputBinding.h"

namespace engine {
class Input;
}

namespace Warden {

struct KeyBindings {
  enum class Action {
    MoveForward,
    MoveBack,
    MoveLeft,
    MoveRight,
    Run,
    Jump,
    Crouch,
    Fire,
    Aim,
    Reload,
    Grenade,
    ChooseWeapon,
    DropWeapon,
    UseVehicle,
    Pause,
    Weapon1,
    Weapon2,
    Weapon3,
    Weapon4,
    Weapon5,
    Weapon6,
    Weapon7,
    Weapon8,
    Weapon9,
    Count
  };
  static constexpr int ActionCount = static_cast<int>(Action::Count);
  /// Stored value of a mouse button b: MouseBase + b (scancodes stay below it).
  static constexpr int MouseBase = 1000;

  /// What each action uses, by Action index.
  std::array<engine::InputBinding, ActionCount> Bindings = Defaults();

  /// The bindings of a first start.
  static std::array<engine::InputBinding, ActionCount> Defaults();
  /// "Move forward", "Fire", "Weapon 3" …
  static std::string_view NameOf(Action action);
  /// How `input` is shown: the keyboard layout's key name (from `keys`), or "MOUSE LEFT" /
  /// "MOUSE RIGHT" / "MOUSE MIDDLE"; "-" for nothing.
  static std::string LabelOf(const engine::InputBinding& input, const engine::Input& keys);
  /// The preference key of `action` ("Bind.Jump").
  static std::string KeyOf(Action action);

  const engine::InputBinding& Of(Action action) const { return Bindings[static_cast<int>(action)]; }
  /// Binds `action` to `input`. When another action held `input`, it takes `action`'s old input
  /// and is returned. The moves take keys only: a mouse button for them is refused (false).
  bool Rebind(Action action, const engine::InputBinding& input, std::optional<Action>& swapped);

  /// The stored bindings; an absent, unknown or doubled one takes its default.
  static KeyBindings Load();
  /// Writes every binding.
  void Save() const;
  /// Forgets every stored binding (back to the defaults).
  static void Reset();
};

}  // namespace Warden
