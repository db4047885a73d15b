/*
 * Holds the text of an entry field and applies typed characters and editing keys to it. Each text
 * change passes through Assign, which updates the visible parts and then notifies if asked. The
 * field's own focus flag and the event system's focus reference are changed together, in an order
 * that lets listeners call back in.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string InputField::Limited(std::string_view text) const {
  if (_characterLimit <= 0) return std::string(text);
  return std::string(text.substr(0, Utf8::PrefixBytes(text, _characterLimit)));
}

void InputField::Assign(std::string text, bool notify) {
  // An unchanged text raises nothing, so setting the same value from a listener does not loop.
  if (text == _text) return;
  _text = std::move(text);
  Refresh();
  if (notify) onValueChanged.Raise(_text);
}

void InputField::Refresh() {
  if (Text* t = TextComponent.Get()) t->SetText(_text);
  if (Graphic* p = Placeholder.Get()) p->SetEnabled(_text.empty());
}

void InputField::SetText(std::string_view text) { Assign(Limited(text), true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Assign(Limited(text), false); }

void InputField::SetCharacterLimit(int limit) {
  if (limit < 0) {
    Log::Error("UI", "InputField '" + gameObject()->Name + "': character limit must be 0 or more, got " +
                         std::to_string(limit));
    return;
  }
  _characterLimit = limit;
  SetText(_text);
}

void InputField::Focus() {
  if (_focused || !_interactable || !IsActiveAndEnabled()) return;
  // Runs first so the previous field ends its edit before this one counts as focused. The text
  // Escape restores is saved afterwards, including what those listeners changed.
  GetEngine().GetService<EventSystem>().SetFocus(this);
  _focused = true;
  _textAtFocus = _text;
}

void InputField::EndEdit() {
  if (!_focused) return;
  // Cleared before the notice, so a listener that calls EndEdit again returns at once.
  _focused = false;
  GetEngine().GetService<EventSystem>().ReleaseFocus(this);
  onEndEdit.Raise(_text);
}

void InputField::ReceiveText(std::string_view utf8) {
  if (!_focused) return;
  bool malformed = false;
  // The focus is tested for each character, since a newline or a listener may end the edit:
  // "ab\ncd" adds only "ab".
  for (std::size_t i = 0; i < utf8.size() && _focused;) {
    std::size_t n = Utf8::CharLength(utf8, i);
    if (n == 0) {
      malformed = true;
      ++i;
      continue;
    }
    char c = utf8[i];
    if (c == '\n' || c == '\r') {
      // The cast matters: bytes of multi-byte characters are negative in a signed char and would
      // fail the 0x20 test.
      EndEdit();
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f &&
               (_characterLimit <= 0 || Utf8::Length(_text) < _characterLimit)) {
      Assign(_text + std::string(utf8.substr(i, n)), true);
    }
    i += n;
  }
  if (malformed) Log::Warning("UI", "InputField '" + gameObject()->Name + "': dropped malformed UTF-8 in typed text");
}

void InputField::ReceiveKey(EditKey key) {
  if (!_focused) return;
  switch (key) {
    case EditKey::Backspace:
      if (!_text.empty()) Assign(_text.substr(0, Utf8::LastCharStart(_text)), true);
      break;
    case EditKey::Return:
      EndEdit();
      break;
    case EditKey::Escape:
      // Restored before EndEdit so that onEndEdit carries the old text.
      Assign(_textAtFocus, true);
      EndEdit();
      break;
  }
}

void InputField::OnPointerDown(const PointerEventData&) { Focus(); }

// Does what EndEdit does but raises no onEndEdit; the typed text stays.
void InputField::OnDisable() {
  if (!_focused) return;
  _focused = false;
  GetEngine().GetService<EventSystem>().ReleaseFocus(this);
}

}  // namespace engine
