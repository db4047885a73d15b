/*
 * Translates between key codes and their text names through one constant table, in both
 * directions. The table is ordered by the numeric value of the code, so going from code to name is
 * a plain index, while going from name to code scans the entries. That order is checked at compile
 * time, so a change to the enum that is not matched in the table stops the build.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<KeyCode, std::string_view>;

// Indexed by KeyCode; a static check below keeps it in step with the enum.
// clang-format off
constexpr std::array kNames{
    Entry{KeyCode::None, ""},
    Entry{KeyCode::A, "a"}, Entry{KeyCode::B, "b"}, Entry{KeyCode::C, "c"}, Entry{KeyCode::D, "d"},
    Entry{KeyCode::E, "e"}, Entry{KeyCode::F, "f"}, Entry{KeyCode::G, "g"}, Entry{KeyCode::H, "h"},
    Entry{KeyCode::I, "i"}, Entry{KeyCode::J, "j"}, Entry{KeyCode::K, "k"}, Entry{KeyCode::L, "l"},
    Entry{KeyCode::M, "m"}, Entry{KeyCode::N, "n"}, Entry{KeyCode::O, "o"}, Entry{KeyCode::P, "p"},
    Entry{KeyCode::Q, "q"}, Entry{KeyCode::R, "r"}, Entry{KeyCode::S, "s"}, Entry{KeyCode::T, "t"},
    Entry{KeyCode::U, "u"}, Entry{KeyCode::V, "v"}, Entry{KeyCode::W, "w"}, Entry{KeyCode::X, "x"},
    Entry{KeyCode::Y, "y"}, Entry{KeyCode::Z, "z"},
    Entry{KeyCode::Alpha0, "0"}, Entry{KeyCode::Alpha1, "1"}, Entry{KeyCode::Alpha2, "2"},
    Entry{KeyCode::Alpha3, "3"}, Entry{KeyCode::Alpha4, "4"}, Entry{KeyCode::Alpha5, "5"},
    Entry{KeyCode::Alpha6, "6"}, Entry{KeyCode::Alpha7, "7"}, Entry{KeyCode::Alpha8, "8"},
    Entry{KeyCode::Alpha9, "9"},
    Entry{KeyCode::Space, "space"}, Entry{KeyCode::Return, "return"},
    Entry{KeyCode::Escape, "escape"}, Entry{KeyCode::Tab, "tab"},
    Entry{KeyCode::Backspace, "backspace"}, Entry{KeyCode::Delete, "delete"},
    Entry{KeyCode::Insert, "insert"}, Entry{KeyCode::Home, "home"}, Entry{KeyCode::End, "end"},
    Entry{KeyCode::PageUp, "page up"}, Entry{KeyCode::PageDown, "page down"},
    Entry{KeyCode::UpArrow, "up"}, Entry{KeyCode::DownArrow, "down"},
    Entry{KeyCode::LeftArrow, "left"}, Entry{KeyCode::RightArrow, "right"},
    Entry{KeyCode::LeftShift, "left shift"}, Entry{KeyCode::RightShift, "right shift"},
    Entry{KeyCode::LeftControl, "left ctrl"}, Entry{KeyCode::RightControl, "right ctrl"},
    Entry{KeyCode::LeftAlt, "left alt"}, Entry{KeyCode::RightAlt, "right alt"},
    Entry{KeyCode::CapsLock, "caps lock"},
    Entry{KeyCode::F1, "f1"}, Entry{KeyCode::F2, "f2"}, Entry{KeyCode::F3, "f3"},
    Entry{KeyCode::F4, "f4"}, Entry{KeyCode::F5, "f5"}, Entry{KeyCode::F6, "f6"},
    Entry{KeyCode::F7, "f7"}, Entry{KeyCode::F8, "f8"}, Entry{KeyCode::F9, "f9"},
    Entry{KeyCode::F10, "f10"}, Entry{KeyCode::F11, "f11"}, Entry{KeyCode::F12, "f12"},
    Entry{KeyCode::Minus, "-"}, Entry{KeyCode::Equals, "="}, Entry{KeyCode::LeftBracket, "["},
    Entry{KeyCode::RightBracket, "]"}, Entry{KeyCode::Backslash, "\\"},
    Entry{KeyCode::Semicolon, ";"}, Entry{KeyCode::Quote, "'"}, Entry{KeyCode::BackQuote, "`"},
    Entry{KeyCode::Comma, ","}, Entry{KeyCode::Period, "."}, Entry{KeyCode::Slash, "/"},
    Entry{KeyCode::Keypad0, "[0]"}, Entry{KeyCode::Keypad1, "[1]"}, Entry{KeyCode::Keypad2, "[2]"},
    Entry{KeyCode::Keypad3, "[3]"}, Entry{KeyCode::Keypad4, "[4]"}, Entry{KeyCode::Keypad5, "[5]"},
    Entry{KeyCode::Keypad6, "[6]"}, Entry{KeyCode::Keypad7, "[7]"}, Entry{KeyCode::Keypad8, "[8]"},
    Entry{KeyCode::Keypad9, "[9]"}, Entry{KeyCode::KeypadPeriod, "[.]"},
    Entry{KeyCode::KeypadDivide, "[/]"}, Entry{KeyCode::KeypadMultiply, "[*]"},
    Entry{KeyCode::KeypadMinus, "[-]"}, Entry{KeyCode::KeypadPlus, "[+]"},
    Entry{KeyCode::KeypadEnter, "enter"},
};
// clang-format on

constexpr bool InEnumOrder() {
  // Each entry must sit at the index equal to its code. With A at 1 and B at 2, swapping their
  // entries fails at i = 1, where the code found is 2.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (static_cast<size_t>(kNames[i].first) != i) return false;
  // The loop alone would pass a table that merely stops early: without the last entry,
  // KeypadEnter, all the others still match their index. Comparing the size with Count catches
  // that.
  return kNames.size() == static_cast<size_t>(KeyCode::Count);
}
// NameOf relies on this check, because it indexes the table without comparing the stored code.
static_assert(InEnumOrder(), "key name table out of step with KeyCode");

}  // namespace

// The match is exact and case-sensitive, so "a" is found and "A" is not. Similar keys differ by
// spelling: "3" gives Alpha3 and "[3]" Keypad3, "return" gives Return and "enter" KeypadEnter.
std::optional<KeyCode> KeyNames::Find(std::string_view name) {
  // Answered before the search, so that no name at all does not come back as KeyCode::None, which
  // has a table entry of its own.
  if (name.empty()) return std::nullopt;
  for (const auto& [key, keyName] : kNames)
    if (keyName == name) return key;
  return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run and needs no
// copy.
std::string_view KeyNames::NameOf(KeyCode key) {
  auto i = static_cast<size_t>(key);
  // Count equals the table size, so it falls just outside and gives the empty view, as does a
  // larger value.
  return i < kNames.size() ? kNames[i].second : std::string_view{};
}

}  // namespace engine
