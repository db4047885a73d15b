#pragma once
// A full-screen panel of a mission scene: shows itself on some of the mission's events, hides on
// others, and turns its button presses into request events.
#include <span>

#include "game/core/CanvasElement.h"
#include "game/core/Event.h"

namespace Warden {

class MissionPanel : public Corvid::CanvasElement {
 public:
  using EventList = std::span<Corvid::Event<>* const>;

  /// Binds Show to ShowEvents and Hide to HideEvents.
  void Subscribe() override;

 protected:
  /// Events that show this panel.
  virtual EventList ShowEvents() const = 0;
  /// Events that hide this panel.
  virtual EventList HideEvents() const = 0;
  /// Plays the click and raises `request` (the panels' replay, home and resume buttons).
  static void ClickAndRaise(Corvid::Event<>& request);
};

}  // namespace Warden
