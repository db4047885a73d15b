#pragma once
// The settings sheet shared by the menu's settings panel and the pause panel: two columns of
// rows (controls on the left; sound and picture on the right) on a given card.
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

namespace Warden {
class SettingsControls;
}

namespace content {

class SettingsSheet {
 public:
  SettingsSheet() = delete;

  /// Height of one row, canvas units.
  static constexpr float RowHeight = 44;
  /// Width of one column, canvas units.
  static constexpr float ColumnWidth = 420;

  /// Builds the rows under `card` from `top` (units below the card's top edge) down, and the
  /// behaviour that runs them on `card`'s object.
  static Warden::SettingsControls* Build(engine::Engine& e, engine::Transform* card, float top);
  /// A captioned slider in `column` (0 left, 1 right) at `row` below `top`; for rows a caller adds.
  static engine::Slider* SliderRow(engine::Engine& e, engine::Transform* card, float top, int column, int row,
                                   const std::string& caption, float min, float max);
  /// A captioned switch whose check mark (returned) shows while it is on.
  static engine::GameObject* SwitchRow(engine::Engine& e, engine::Transform* card, float top, int column, int row,
                                       const std::string& caption, std::function<void()> onClick);
};

}  // namespace content
