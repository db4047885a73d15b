/*
 * Converts bindings between the in-memory table, indexed by Action, and integers in the preference
 * store. Load starts from the defaults and replaces only entries that decode to a usable input,
 * then resolves clashes; Save and Reset write or delete the same keys and announce the change.
 * Rebind edits only the table in memory, so a caller has to Save for the change to last.
 */
#include "game/input/KeyBindings.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/input/ControlSettings.h"

namespace Warden {

using engine::InputBinding;
using engine::KeyCode;

namespace {

// Listed in Action order. The assertion below catches a wrong number of names but not a wrong
// order, and KeyOf builds the store keys from these texts, so rewording one orphans its saved
// binding.
constexpr std::string_view kNames[] = {
    "Move forward", "Move back", "Move left", "Move right",    "Run",         "Jump",        "Crouch",   "Fire",
    "Aim",          "Reload",    "Grenade",   "Choose weapon", "Drop weapon", "Use vehicle", "Pause",    "Weapon 1",
    "Weapon 2",     "Weapon 3",  "Weapon 4",  "Weapon 5",      "Weapon 6",    "Weapon 7",    "Weapon 8", "Weapon 9"};
static_assert(std::size(kNames) == KeyBindings::ActionCount);

// Relies on the four moves being the first values of Action.
bool IsMove(KeyBindings::Action a) { return a <= KeyBindings::Action::MoveRight; }

// Mouse button 1 is stored as 1001, a key as its scancode.
int Stored(const InputBinding& b) {
  return b.IsMouse() ? KeyBindings::MouseBase + b.MouseButton : engine::SdlKeyMap::ToScancode(b.Key);
}

// Reverses Stored: 1000 to 1002 are mouse buttons, and other values are looked up as scancodes. A
// value that maps to no key gives nullopt, which Load turns into the default.
std::optional<InputBinding> FromStored(int value) {
  if (value >= KeyBindings::MouseBase && value < KeyBindings::MouseBase + 3)
    return InputBinding::Mouse(value - KeyBindings::MouseBase);
  const KeyCode key = engine::SdlKeyMap::FromScancode(value);
  if (key == KeyCode::None) return std::nullopt;
  return InputBinding(key);
}

}  // namespace

// The order must match Action, since entries are found by index alone.
std::array<InputBinding, KeyBindings::ActionCount> KeyBindings::Defaults() {
  return {KeyCode::W,
          KeyCode::S,
          KeyCode::A,
          KeyCode::D,
          KeyCode::LeftShift,
          KeyCode::Space,
          KeyCode::C,
          InputBinding::Mouse(0),
          InputBinding::Mouse(1),
          KeyCode::R,
          KeyCode::G,
          KeyCode::P,
          KeyCode::K,
          KeyCode::F,
          KeyCode::Escape,
          KeyCode::Alpha1,
          KeyCode::Alpha2,
          KeyCode::Alpha3,
          KeyCode::Alpha4,
          KeyCode::Alpha5,
          KeyCode::Alpha6,
          KeyCode::Alpha7,
          KeyCode::Alpha8,
          KeyCode::Alpha9};
}

std::string_view KeyBindings::NameOf(Action action) { return kNames[static_cast<int>(action)]; }

std::string KeyBindings::LabelOf(const engine::InputBinding& input, const engine::Input& keys) {
  static constexpr const char* kButtons[] = {"MOUSE LEFT", "MOUSE RIGHT", "MOUSE MIDDLE"};
  if (input.IsMouse()) return input.MouseButton < 3 ? kButtons[input.MouseButton] : "MOUSE";
  if (input.IsNone()) return "-";
  return keys.KeyLabel(input.Key);
}

// "Move forward" becomes "Bind.Moveforward"; only the spaces are dropped.
std::string KeyBindings::KeyOf(Action action) {
  std::string name(NameOf(action));
  std::erase(name, ' ');
  return "Bind." + name;
}

bool KeyBindings::Rebind(Action action, const InputBinding& input, std::optional<Action>& swapped) {
  swapped.reset();
  if (input.IsNone() || (IsMove(action) && input.IsMouse())) return false;
  InputBinding& mine = Bindings[static_cast<int>(action)];
  // With Jump on Space and Crouch on C, binding Jump to C leaves Crouch on Space and reports
  // Crouch as swapped. With Fire on a mouse button, binding it to W is refused, since MoveForward
  // would receive that button.
  for (int i = 0; i < ActionCount; ++i) {
    if (i == static_cast<int>(action) || !(Bindings[i] == input)) continue;
    // A move cannot take the mouse button it would be handed; then the other action gives way.
    const auto other = static_cast<Action>(i);
    if (IsMove(other) && mine.IsMouse()) return false;
    Bindings[i] = mine;
    swapped = other;
  }
  mine = input;
  return true;
}

KeyBindings KeyBindings::Load() {
  const auto& prefs = engine::PreferenceStore::Current();
  KeyBindings k;
  for (int i = 0; i < ActionCount; ++i) {
    const auto action = static_cast<Action>(i);
    const std::string key = KeyOf(action);
    // Tested first so that an absent key keeps its default without the warning below.
    if (!prefs.HasKey(key)) continue;
    std::optional<InputBinding> b = FromStored(prefs.GetInt(key, 0));
    if (!b || (IsMove(action) && b->IsMouse())) {
      engine::Log::Warning("Input",
                           fmt::format("{} holds no key the game knows; {} keeps its default", key, NameOf(action)));
      continue;
    }
    k.Bindings[i] = *b;
  }
  // Two actions on one input (an edited store) cannot both work: both go back to their defaults.
  const auto defaults = Defaults();
  // Runs after all entries are read, because a clash can involve a default as well as a stored
  // value.
  for (int i = 0; i < ActionCount; ++i)
    for (int j = i + 1; j < ActionCount; ++j)
      if (k.Bindings[i] == k.Bindings[j]) {
        k.Bindings[i] = defaults[i];
        k.Bindings[j] = defaults[j];
      }
  return k;
}

void KeyBindings::Save() const {
  auto& prefs = engine::PreferenceStore::Current();
  for (int i = 0; i < ActionCount; ++i) prefs.SetInt(KeyOf(static_cast<Action>(i)), Stored(Bindings[i]));
  // Announced after the last write, so a reload that follows reads the whole new set.
  ControlSettings::NoteChanged();
}

// Bindings already loaded into an object stay as they are until Load is called again.
void KeyBindings::Reset() {
  auto& prefs = engine::PreferenceStore::Current();
  for (int i = 0; i < ActionCount; ++i) prefs.DeleteKey(KeyOf(static_cast<Action>(i)));
  ControlSettings::NoteChanged();
}

}  // namespace Warden
