#pragma once
// The map panel: opens the maps reached so far, pulses the newest one and stores the choice.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/CanvasElement.h"

namespace Warden {

class LocationChoose : public Corvid::CanvasElement {
 public:
  /// One button per theme, theme order.
  std::vector<engine::Ref<engine::Button>> themesBtns;
  /// One lock image per theme, same order.
  std::vector<engine::Ref<engine::GameObject>> lockImg;
  /// The panel's animation ("MapsSelAnimOut").
  engine::Ref<engine::Animator> animator;

  /// Shows on RequestMenuLocation.
  void Subscribe() override;
  /// Opens themes 0.."FinalTheme".
  void OnStartShowing() override;
  /// Pulses the newest open theme's button white → grey → white every 1.6 s.
  void Update() override;

  /// A theme button: stores "CurTheme" and opens the mission panel after 1.5 s.
  void OnThemeSelection(int index);
  /// Back to the main menu after 1 s.
  void OnBack();

 private:
  int _finalTheme = 0;
};

}  // namespace Warden
