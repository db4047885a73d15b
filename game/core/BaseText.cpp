/*
 * Gives the text component on the same object a checked front: SetText and the tweens fetch it
 * through Component, which logs the failed operation and returns null, so the caller does nothing
 * or hands back an empty tween. Awake must run first, because it fills the reference they all
 * read.
 */
#include "game/core/BaseText.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RichText.h"

namespace Corvid {

void BaseText::Awake() { textComponent = GetComponent<engine::Text>(); }

engine::Text* BaseText::GetTextComponent() { return textComponent.Get(); }

engine::Text* BaseText::Component(const char* operation) const {
  engine::Text* t = textComponent.Get();
  if (!t)
    engine::Log::Error("Corvid",
                       std::string(operation) + " on \"" + gameObject()->Name + "\": it has no text component");
  return t;
}

void BaseText::SetText(const std::string& text) {
  if (engine::Text* t = Component("SetText")) t->SetText(text);
}

void BaseText::SetText(int value) { SetText(std::to_string(value)); }

engine::Tween BaseText::TweenColor(const engine::Color& color, float duration) {
  engine::Text* t = Component("TweenColor");
  if (!t) return {};
  return Tweens()
      .To([t] { return t->GetColor(); }, [t](engine::Color c) { t->SetColor(c); }, color, duration)
      .SetTarget(t);
}

engine::Tween BaseText::TweenFade(float alpha, float duration) {
  engine::Text* t = Component("TweenFade");
  if (!t) return {};
  return Tweens()
      .To([t] { return t->GetColor().a; },
          [t](float a) {
            // Reads the colour anew at each step, so red, green and blue set by other code
            // meanwhile are kept.
            engine::Color c = t->GetColor();
            c.a = a;
            t->SetColor(c);
          },
          alpha, duration)
      .SetTarget(t);
}

engine::Tween BaseText::TweenText(const std::string& text, float duration) {
  engine::Text* t = Component("TweenText");
  if (!t) return {};
  const int length = engine::RichText::VisibleLength(text);
  t->SetText("");
  // Typed characters only ever grow; the text is rewritten when one more has appeared.
  auto shown = std::make_shared<int>(0);
  return Tweens()
      .To([] { return 0.0f; },
          [t, text, length, shown](float progress) {
            // Rounding down holds a character back until its whole share of progress has passed:
            // with length 4, progress 0.6 gives 2.4, so 2 show. The min caps progress above 1.
            // With length 0 the count stays 0 and the text stays empty.
            int count = std::min(length, static_cast<int>(std::floor(progress * length)));
            if (count == *shown) return;
            *shown = count;
            t->SetText(count == length ? text : engine::RichText::Prefix(text, count));
          },
          1.0f, duration)
      .SetTarget(t);
}

}  // namespace Corvid
