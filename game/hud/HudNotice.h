#pragma once
// A short notice over the mission view (headshot, kill): shown with two sounds on its event and
// hidden 1.5 s of real time later. Each showing schedules its own hide; none is cancelled.
// A notice whose element is not showing ignores its events.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/mission/MissionPanel.h"
#include "game/mission/SoundManager.h"

namespace Warden {

class HudNotice : public MissionPanel {
 public:
  /// Real seconds a notice stays.
  static constexpr float NoticeTime = 1.5f;

  /// The notice object.
  engine::Ref<engine::GameObject> info;

  /// Hides the notice.
  void OnStartShowing() override;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
  /// Plays `sound`, shows `info`, plays `effect`, and hides `info` NoticeTime later; nothing
  /// while this element is hidden.
  void Announce(SoundManager::ClipName sound, SoundManager::ClipName effect);
  /// Hides `info` at once.
  void HideInfo();
};

}  // namespace Warden
