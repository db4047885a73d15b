#pragma once
// Whether a world query reports trigger colliders.

namespace engine {

/// Every query states whether triggers count as hits.
enum class QueryTriggerInteraction {
  Ignore,   ///< triggers are passed through
  Collide,  ///< triggers are hit like solid colliders
};

}  // namespace engine
