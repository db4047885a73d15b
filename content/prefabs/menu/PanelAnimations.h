#pragma once
// The menu panels' animation states, built as animator controllers whose states move the
// panels' rectangles: slides in and out, a head-shake for refusals, a pop. Every state runs in
// real time on an animator with UnscaledTime set.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace content {

class PanelAnimations {
 public:
  enum class Kind {
    SlideIn,   ///< from rest + offset to rest, easing out, then holds
    SlideOut,  ///< from rest to rest + offset, easing in, then holds until the state ends
    Shake,     ///< side to side around rest, dying away
  };

  struct Clip {
    std::string name;
    Kind kind = Kind::SlideIn;
    /// Rectangle moved; its anchored position when Build runs is its rest.
    engine::RectTransform* rect = nullptr;
    /// Canvas units from rest at the hidden end of a slide.
    engine::Vector2 offset{0};
    /// Seconds of the state; a slide moves in its first `moveSeconds`.
    float length = 0.6f;
    float moveSeconds = 0.45f;
  };

  /// A controller with "Idle" (everything at rest), "Hidden" (slid rectangles at their hidden
  /// end) and the clips, starting in `firstState`. A slide in and a shake end in "Idle"; a slide
  /// out ends in "Idle" too, unless `hideAfterOut`, when it stays "Hidden" for the next slide in.
  static std::shared_ptr<engine::AnimatorController> Build(const std::vector<Clip>& clips,
                                                           const std::string& firstState, bool hideAfterOut);
  /// An animator with `controller` on `object`, running in real time.
  static engine::Animator* Attach(engine::GameObject& object, std::shared_ptr<engine::AnimatorController> controller);
};

}  // namespace content
