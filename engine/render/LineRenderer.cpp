/*
 * Stores a polyline's points and returns them in world space, while membership of the active list
 * follows activation and deactivation. Single points outside the current count are refused, so the
 * count has to be set first.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // With points A, B a count of 4 gives A, B, B, B, and a count of -1 empties the list.
  const Vector3 fill = _points.empty() ? Vector3(0) : _points.back();
  _points.resize(count < 0 ? 0 : count, fill);
}

void LineRenderer::SetPosition(int index, const Vector3& point) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("Render", "line point " + std::to_string(index) + " is outside the " + std::to_string(PositionCount()) +
                             " points of the line");
    return;
  }
  _points[index] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? _points[index] : Vector3(0);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  // World points are returned as stored, so the transform is read for local ones only.
  if (UseWorldSpace) return _points;
  std::vector<Vector3> out;
  out.reserve(_points.size());
  for (const Vector3& p : _points) out.push_back(transform()->TransformPoint(p));
  return out;
}

void LineRenderer::OnActivated() { ActiveComponents<LineRenderer>::Join(*this, _listed); }

void LineRenderer::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
