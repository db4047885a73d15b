/*
 * Animates a number in a label: Count is the routine that waits, loops and writes the text, and
 * Step is the pure arithmetic for one frame.
 */
#include "game/menu/CoinCounter.h"

#include <algorithm>
#include <string>

#include "game/mission/SoundManager.h"

namespace Warden {

int CoinCounter::Step(int current, int target, float duration, float frame) {
  // In double and 64 bits: at a balance near the int limit the step and the sum once wrapped.
  const double share = frame <= 0 ? 0 : duration > 0 ? static_cast<double>(target) * frame / duration : target;
  // Target 600 over 2 s at 0.02 s a frame gives 6 per frame; target 10 gives 0.1, raised to 1 so
  // the loop always advances.
  const long long step = std::max(1LL, static_cast<long long>(std::min(share, static_cast<double>(target))));
  return static_cast<int>(std::clamp(static_cast<long long>(current) + step, 0LL, static_cast<long long>(target)));
}

// `time` is held by reference across the waits, so it must outlive the routine.
engine::Routine CoinCounter::Count(const engine::Time& time, int start, int target, float delay, float duration,
                                   engine::Ref<engine::Text> text, bool coinSound) {
  co_await engine::Seconds{delay};
  int current = start;
  while (current < target) {
    current = Step(current, target, duration, time.DeltaTime());
    if (text) text->SetText(std::to_string(current));
    if (coinSound) SoundManager::PlayClip(SoundManager::ClipName::CountingCoinSound);
    co_await engine::NextFrame{};
  }
  if (text) text->SetText(std::to_string(target));
}

}  // namespace Warden
