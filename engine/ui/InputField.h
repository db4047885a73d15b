#pragma once
// A one-line text entry. A press gives it the text focus; the event system then hands it typed
// characters and editing keys. The caret always sits at the end.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Notification.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Behaviour, public IPointerDownHandler {
 public:
  /// Raised with the text after every change by typing, backspace or SetText.
  Notification<const std::string&> onValueChanged;
  /// Raised with the text when editing ends (return, escape, focus moving elsewhere, EndEdit).
  Notification<const std::string&> onEndEdit;
  /// Shows the text (set whenever it changes).
  Ref<Text> TextComponent;
  /// Shown (enabled) while the text is empty.
  Ref<Graphic> Placeholder;

  const std::string& GetText() const { return _text; }
  /// Sets the text, cut to the character limit; notifies when it changed.
  void SetText(std::string_view text);
  /// As SetText without onValueChanged.
  void SetTextWithoutNotify(std::string_view text);
  /// Most characters the text may hold; 0 means no limit.
  int CharacterLimit() const { return _characterLimit; }
  /// Negative limits are refused with an error; a lower limit cuts the current text.
  void SetCharacterLimit(int limit);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  bool IsFocused() const { return _focused; }
  /// Takes the text focus (nothing while not interactable or inactive).
  void Focus();
  /// Ends editing: drops the focus and raises onEndEdit (nothing when not focused).
  void EndEdit();
  /// Appends typed UTF-8 characters up to the limit; a newline ends editing, control characters
  /// are dropped, malformed bytes are dropped with a warning. Ignored while not focused.
  void ReceiveText(std::string_view utf8);
  /// Applies an editing key. Ignored while not focused.
  void ReceiveKey(EditKey key);

  /// A press focuses the field.
  void OnPointerDown(const PointerEventData& data) override;
  /// Leaves the focus quietly when the field goes away.
  void OnDisable() override;

 private:
  void Assign(std::string text, bool notify);
  std::string Limited(std::string_view text) const;
  void Refresh();

  std::string _text;
  std::string _textAtFocus;
  int _characterLimit = 0;
  bool _interactable = true;
  bool _focused = false;
};

}  // namespace engine
