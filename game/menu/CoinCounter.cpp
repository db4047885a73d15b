#include "game/menu/CoinCounter.h"

#include <algorithm>
#include <string>

#include "game/mission/SoundManager.h"

namespace Warden {

engine::Routine CoinCounter::Count(const engine::Time& time, int start, int target, float delay, float duration,
                                   engine::Ref<engine::Text> text, bool coinSound) {
  co_await engine::Seconds{delay};
  int current = start;
  while (current < target) {
    const float frame = time.DeltaTime();
    int step = frame > 0 ? static_cast<int>(target / (duration / frame)) : 0;
    if (step == 0) step = 1;
    current = std::clamp(current + step, 0, target);
    if (text) text->SetText(std::to_string(current));
    if (coinSound) SoundManager::PlayClip(SoundManager::ClipName::CountingCoinSound);
    co_await engine::NextFrame{};
  }
}

}  // namespace Warden
