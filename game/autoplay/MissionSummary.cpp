/*
 * Formats a finished mission's record as two lines of text; both methods only read the fields, so
 * they can be called repeatedly and in either order.
 */
#include "game/autoplay/MissionSummary.h"

#include <fmt/format.h>

namespace Warden {

std::string MissionSummary::Line() const {
  return fmt::format("mission {} level {}: {} in {:.1f} s, kills {}, headshots {}, coins +{}", Map, Level,
                     Completed ? "completed" : "lost", Seconds, Kills, Headshots, Coins);
}

std::string MissionSummary::MarginLine() const {
  return fmt::format("margin: {:.1f} s left, health {:.0f}", SecondsLeft, Health);
}

}  // namespace Warden
