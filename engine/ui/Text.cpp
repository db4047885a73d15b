/*
 * Holds a label's string and base style and derives its runs and visible text on request. Nothing
 * parsed is stored, so later changes to colour, size or the rich-text switch show in the next call
 * to Runs.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {

void Text::SetText(std::string text) {
  _text = std::move(text);
  if (!RichTextEnabled) return;
  std::string problem;
  // Parsed here just to find a problem; the runs are discarded. Runs passes no problem string, so
  // the warning is not repeated on each call.
  RichText::Parse(_text, BaseStyle(), &problem);
  if (!problem.empty()) Log::Warning("UI", "Text '" + gameObject()->Name + "': " + problem + " in \"" + _text + "\"");
}

void Text::SetFontSize(int size) {
  if (size < 1) {
    Log::Error("UI", "Text '" + gameObject()->Name + "': font size must be at least 1, got " + std::to_string(size));
    return;
  }
  _fontSize = size;
}

TextRun Text::BaseStyle() const {
  TextRun base;
  base.Bold = Bold;
  base.Tint = GetColor();
  base.Size = _fontSize;
  return base;
}

std::vector<TextRun> Text::Runs() const {
  if (RichTextEnabled) return RichText::Parse(_text, BaseStyle());
  TextRun run = BaseStyle();
  run.Text = _text;
  // Empty text gives no runs, as Parse does.
  return run.Text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{run};
}

std::string Text::VisibleText() const { return RichTextEnabled ? RichText::Strip(_text) : _text; }

int Text::VisibleCharacterCount() const { return Utf8::Length(VisibleText()); }

Rect Text::DrawRect() const {
  RectTransform* rt = gameObject()->rectTransform();
  return rt ? rt->CanvasRect() : Rect{};
}

}  // namespace engine
