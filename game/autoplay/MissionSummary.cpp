#include "game/autoplay/MissionSummary.h"

#include <fmt/format.h>

namespace Warden {

std::string MissionSummary::Line() const {
  return fmt::format("mission {} level {}: {} in {:.1f} s, kills {}, headshots {}, coins +{}", Map, Level,
                     Completed ? "completed" : "lost", Seconds, Kills, Headshots, Coins);
}

}  // namespace Warden
