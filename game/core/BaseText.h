#pragma once
// Wraps the text component on the same object: set its string, tween its colour, type text in.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/Base.h"

namespace Corvid {

class BaseText : public Base {
 public:
  /// The text component on this object, found when created.
  engine::Ref<engine::Text> textComponent;

  /// Finds `textComponent`.
  void Awake() override;
  /// The text component (null when the object has none).
  virtual engine::Text* GetTextComponent();
  /// Sets the string (rich text allowed).
  virtual void SetText(const std::string& text);
  /// Sets the decimal form of `value`.
  virtual void SetText(int value);
  /// Tweens the text's colour to `color` over `duration` seconds.
  virtual engine::Tween TweenColor(const engine::Color& color, float duration);
  /// Tweens the text's alpha to `alpha` over `duration` seconds.
  virtual engine::Tween TweenFade(float alpha, float duration);
  /// Types `text` in from empty over `duration` seconds, one visible character after another;
  /// rich-text tags are kept whole and closed at every step, so no markup ever shows.
  virtual engine::Tween TweenText(const std::string& text, float duration);

 private:
  engine::Text* Component(const char* operation) const;
};

}  // namespace Corvid
