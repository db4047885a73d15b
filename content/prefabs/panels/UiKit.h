#pragma once
// Small builders for the mission scenes' UI: anchored rectangles, labels, flat buttons, sliders.
// Positions are canvas units on a 1280×720 reference matched by height, so anything kept within
// 960 units of the centre stays on screen from 4:3 to 19.5:9.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

class UiKit {
 public:
  UiKit() = delete;

  /// A UI object under `parent`, centred on `anchor` at `position` with `size`.
  static engine::GameObject* Rect(engine::Engine& e, const std::string& name, engine::Transform* parent,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
  /// A UI object under `parent` stretched over its whole rectangle.
  static engine::GameObject* Stretch(engine::Engine& e, const std::string& name, engine::Transform* parent);
  /// Keeps `canvas` clear of the screen's notches and rounded corners and of the ad banner's
  /// strip along the top.
  static void KeepToSafeArea(engine::Canvas& canvas);
  /// A shade named "Backdrop" over `parent` that reaches on past the safe area to the screen's
  /// edges; it takes pointer hits, so nothing under it can be pressed.
  static engine::Image* Backdrop(engine::Engine& e, engine::Transform* parent, engine::Color color);
  /// A flat image on `g` that does not take pointer hits unless `receives`.
  static engine::Image* Fill(engine::GameObject* g, engine::Color color, bool receives = false);
  /// A centred label filling `parent`.
  static engine::Text* Label(engine::Engine& e, engine::Transform* parent, const std::string& text, int size,
                             engine::Color color = engine::Color::White(),
                             engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
  /// A flat press-tinted button that runs `onClick`.
  static engine::GameObject* Button(engine::Engine& e, engine::Transform* parent, const std::string& caption,
                                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                    std::function<void()> onClick, engine::Color color = {0.18f, 0.24f, 0.2f, 0.95f});
  /// A horizontal slider over `min`..`max` with a fill and a handle.
  static engine::Slider* Slider(engine::Engine& e, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, float min, float max);
};

}  // namespace content
