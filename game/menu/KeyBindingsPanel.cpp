/*
 * Runs the key rebinding page as a small state machine around _waiting. A row click sets it and
 * starts BindingCapture, Update polls for the first input of a later frame, and Bind or Refresh
 * ends the wait through StopWaiting. No bindings are kept in the panel: they are loaded again when
 * needed, and Bind saves them only after Rebind has accepted the input.
 */
#include "game/menu/KeyBindingsPanel.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/input/BindingCapture.h"
#include "game/mission/SoundManager.h"

namespace Warden {

namespace {

// The click that delivered a mouse binding also lands on whatever row lies under the pointer.
constexpr double kClickGrace = 0.3;

}  // namespace

void KeyBindingsPanel::Start() { Refresh(); }

std::string KeyBindingsPanel::LabelOf(const engine::InputBinding& input) const {
  return KeyBindings::LabelOf(input, GetEngine().GetService<engine::Input>());
}

void KeyBindingsPanel::ShowRows(const KeyBindings& bindings) {
  // The loop ends at the shorter of the action count and keyTexts, so a scene with fewer labels
  // than actions still works.
  for (int i = 0; i < KeyBindings::ActionCount && i < static_cast<int>(keyTexts.size()); ++i)
    if (engine::Text* text = keyTexts[static_cast<std::size_t>(i)].Get())
      text->SetText(LabelOf(bindings.Bindings[static_cast<std::size_t>(i)]));
}

void KeyBindingsPanel::StopWaiting() {
  // The frame number lets the capture be compared with the frame in which MenuBackKey::Update asks
  // whether it is active.
  if (_waiting) BindingCapture::Stop(GetTime().FrameCount());
  _waiting.reset();
}

void KeyBindingsPanel::OnDisable() { StopWaiting(); }

void KeyBindingsPanel::Refresh() {
  StopWaiting();
  ShowRows(KeyBindings::Load());
  if (noticeText) noticeText->SetText("");
}

void KeyBindingsPanel::OnRowClick(KeyBindings::Action action) {
  // With _boundAt at -1 no binding has been made, so the click passes. After a binding, a click
  // 0.2 s later is dropped and one 0.4 s later counts.
  if (_boundAt >= 0 && GetTime().UnscaledElapsed() - _boundAt < kClickGrace) return;
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  // Puts the key name back on a row still reading PRESS A KEY from an earlier click.
  ShowRows(KeyBindings::Load());
  _waiting = action;
  _waitingSince = GetTime().FrameCount();
  BindingCapture::Start();
  const auto i = static_cast<std::size_t>(action);
  if (i < keyTexts.size() && keyTexts[i]) keyTexts[i]->SetText("PRESS A KEY");
  if (noticeText)
    noticeText->SetText(
        fmt::format("Press the key or mouse button for {}; Escape keeps the old one", KeyBindings::NameOf(action)));
}

void KeyBindingsPanel::OnResetClick() {
  SoundManager::PlayClip(SoundManager::ClipName::ClickBtnSound);
  KeyBindings::Reset();
  Refresh();
  // Set after Refresh, which empties the notice.
  if (noticeText) noticeText->SetText("Every key is back to its default");
}

void KeyBindingsPanel::Update() {
  // A click pressed and released within one frame is still down in the frame it opened the wait.
  if (!_waiting || GetTime().FrameCount() == _waitingSince) return;
  const engine::InputBinding input = GetEngine().GetService<engine::Input>().FirstDown();
  if (input.IsNone()) return;
  if (input == engine::InputBinding(engine::KeyCode::Escape) && *_waiting != KeyBindings::Action::Pause) {
    Refresh();
    return;
  }
  Bind(input);
}

void KeyBindingsPanel::Bind(const engine::InputBinding& input) {
  // Copied before StopWaiting empties _waiting. Bind needs an open wait, which Update has checked.
  const KeyBindings::Action action = *_waiting;
  KeyBindings bindings = KeyBindings::Load();
  const engine::InputBinding old = bindings.Of(action);
  std::optional<KeyBindings::Action> swapped;
  StopWaiting();
  _boundAt = GetTime().UnscaledElapsed();
  // A refused input returns before Save, so the stored bindings stay as they were.
  if (!bindings.Rebind(action, input, swapped)) {
    ShowRows(bindings);
    if (noticeText) noticeText->SetText(fmt::format("{} takes a key, not a mouse button", KeyBindings::NameOf(action)));
    return;
  }
  bindings.Save();
  ShowRows(bindings);
  if (!noticeText) return;
  if (swapped)
    noticeText->SetText(fmt::format("{} was on {}: {} now uses {}", LabelOf(input), KeyBindings::NameOf(*swapped),
                                    KeyBindings::NameOf(*swapped), LabelOf(old)));
  else
    noticeText->SetText(fmt::format("{}: {}", KeyBindings::NameOf(action), LabelOf(input)));
}

}  // namespace Warden
