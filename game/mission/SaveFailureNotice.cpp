/*
 * Polls the preference store each frame for a save failure and shows its reason for a while, once
 * per process.
 */
#include "game/mission/SaveFailureNotice.h"

#include <fmt/format.h>

#include "engine/prefs/PreferenceStore.h"

namespace Warden {

namespace {
// Once per process, across the scenes that each carry a notice.
bool& ShownFlag() {
  static bool shown = false;
  return shown;
}
}  // namespace

std::string SaveFailureNotice::Message(std::string_view reason) {
  return fmt::format("Progress cannot be saved ({}).\nThe game goes on, but what you earn now is lost when it ends.",
                     reason);
}

bool SaveFailureNotice::Shown() { return ShownFlag(); }

void SaveFailureNotice::Update() {
  const std::string& failure = engine::PreferenceStore::Current().SaveFailure();
  // A notice without a panel returns before the flag is set, which leaves the message to another
  // notice that has one.
  if (failure.empty() || ShownFlag() || !panel) return;
  ShownFlag() = true;
  if (label) label->SetText(Message(failure));
  panel->SetActive(true);
  DelayAction(
      ShowTime,
      [panel = panel] {
        // Tested again because the panel may be gone when the delay ends.
        if (panel) panel->SetActive(false);
      },
      true);
}

}  // namespace Warden
