#pragma once
// The editing keys the event system passes to a focused input field.

namespace engine {

enum class EditKey {
  Backspace,  ///< removes the last character
  Return,     ///< ends editing, keeping the text
  Escape,     ///< ends editing, restoring the text it had when focused
};

}  // namespace engine
