/*
 * Scales the target down on press and back on release; without a target the tween is inactive and
 * never sequenced.
 */
#include "game/core/ButtonScale.h"

namespace Corvid {

void ButtonScale::AnimatePress() {
  KillSequences(false);
  if (engine::Tween t = TargetScale(0.8f, 0.1f, "AnimatePress"); t.IsActive()) Sequence(t);
}

void ButtonScale::AnimateUnpress() {
  KillSequences(false);
  if (engine::Tween t = TargetScale(1, 0.1f, "AnimateUnpress"); t.IsActive()) Sequence(t);
}

}  // namespace Corvid
