/*
 * Checks the fields in declaration order and returns the message for the first one out of range,
 * so later faults show only once it is fixed.
 */
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

std::string NavMeshBuildSettings::Validate() const {
  // NaN fails both comparisons and is refused, as it is by the negated range tests below.
  auto positive = [](float v) { return v > 0 && v < 1e6f; };
  if (!positive(CellSize)) return "CellSize must be positive";
  if (!positive(CellHeight)) return "CellHeight must be positive";
  if (!(AgentRadius >= 0 && AgentRadius < 1e3f)) return "AgentRadius must not be negative";
  if (!positive(AgentHeight)) return "AgentHeight must be positive";
  if (!(AgentMaxClimb >= 0 && AgentMaxClimb < 1e3f)) return "AgentMaxClimb must not be negative";
  if (!(AgentMaxSlope >= 0 && AgentMaxSlope < 90)) return "AgentMaxSlope must be in 0..90";
  if (TileCells < 16 || TileCells > 4096) return "TileCells must be in 16..4096";
  if (MaxAgents <= 0) return "MaxAgents must be positive";
  return {};
}

}  // namespace engine
