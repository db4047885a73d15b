#pragma once
// The one place that decides the platform cursor in a mission with the desktop scheme: free and
// visible while anything that takes clicks is on screen (a mission panel, the first-play hint, a
// full-screen ad, the open weapon chooser), locked and hidden only while live play has the view.
// It is worked out from what is showing every frame, so no order of events can leave a panel
// under a locked cursor.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Warden {

class DesktopInput;

class CursorRule : public engine::Behaviour {
 public:
  /// The scheme whose play may lock the cursor (its `isCursorLocked` and open chooser count).
  engine::Ref<DesktopInput> scheme;
  /// The canvas holding the mission's full-screen panels; any active child takes clicks.
  engine::Ref<engine::GameObject> panels;

  /// Whether live play has the view now: nothing clickable showing, the soldier alive, the
  /// mission neither paused, lost nor won.
  bool LivePlay() const;
  /// Sets the cursor from what is showing now.
  void Apply();

  void LateUpdate() override;
  /// A scheme leaving its scene leaves the cursor free for whatever comes next.
  void OnDisable() override;

 private:
  bool SomethingTakesClicks() const;
};

}  // namespace Warden
