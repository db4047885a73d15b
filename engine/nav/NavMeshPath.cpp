/*
 * Adds up the gaps between neighbouring corners; fewer than two give 0.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
  float sum = 0;
  for (size_t i = 1; i < Corners.size(); ++i) sum += glm::length(Corners[i] - Corners[i - 1]);
  return sum;
}

}  // namespace engine
