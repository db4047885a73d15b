#pragma once
// The name a tween or sequence is found by: a string, an integer, or none.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TweenId {
 public:
  /// No id: never matches.
  TweenId() = default;
  TweenId(int id) : _value(id) {}
  TweenId(std::string id) : _value(std::move(id)) {}
  TweenId(std::string_view id) : _value(std::string(id)) {}
  TweenId(const char* id) : _value(std::string(id)) {}

  bool IsSet() const { return !std::holds_alternative<std::monostate>(_value); }
  /// Equal ids of the same kind; an unset id equals nothing.
  bool Matches(const TweenId& other) const { return IsSet() && _value == other._value; }
  friend bool operator==(const TweenId& a, const TweenId& b) { return a._value == b._value; }

 private:
  std::variant<std::monostate, int, std::string> _value;
};

}  // namespace engine
