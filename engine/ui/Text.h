#pragma once
// A UI label: a string drawn at a font size and alignment, with the rich-text subset of RichText.
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  /// Where the lines sit in the rectangle.
  TextAlignment Alignment = TextAlignment::UpperLeft;
  /// Whether tags are read as markup (true) or drawn as written.
  bool RichTextEnabled = true;
  /// The untagged style is bold.
  bool Bold = false;

  const std::string& GetText() const { return _text; }
  /// Sets the string; with rich text on, a markup problem is logged as a warning naming the object.
  void SetText(std::string text);
  /// Font size in canvas units (default 14).
  int FontSize() const { return _fontSize; }
  /// Sizes below 1 are refused with an error.
  void SetFontSize(int size);

  /// The styled runs to draw, in order; one plain run when rich text is off.
  std::vector<TextRun> Runs() const;
  /// The characters a reader sees (tags removed when rich text is on).
  std::string VisibleText() const;
  /// Number of visible characters (UTF-8 characters).
  int VisibleCharacterCount() const;
  /// The rectangle the text is laid out in, in canvas units.
  Rect DrawRect() const;

 private:
  TextRun BaseStyle() const;

  std::string _text;
  int _fontSize = 14;
};

}  // namespace engine
