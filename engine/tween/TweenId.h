#pragma once
// The name a tween or sequence is found by: a string, an integer, or none.
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

class TweenId {
 public:
  /// No id: never matches.
  TweenId() = default;
  /// An integer id.
  TweenId(int id) : _value(id) {}
  /// A string id (never equal to an integer id, even "7" and 7).
  TweenId(std::string id) : _value(std::move(id)) {}
  TweenId(std::string_view id) : _value(std::string(id)) {}
  TweenId(const char* id) : _value(std::string(id)) {}

  /// Whether an id was given.
  bool IsSet() const { return !std::holds_alternative<std::monostate>(_value); }
  /// Equal ids of the same kind; an unset id equals nothing.
  bool Matches(const TweenId& other) const { return IsSet() && _value == other._value; }
  /// Same kind and value (two unset ids are equal).
  friend bool operator==(const TweenId& a, const TweenId& b) { return a._value == b._value; }

 private:
  std::variant<std::monostate, int, std::string> _value;
};

}  // namespace engine
