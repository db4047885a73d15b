#pragma once
// A polyline drawn as a camera-facing ribbon (the grenade's predicted path).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListPlace.h"
#include "engine/core/Math.h"

namespace engine {

class LineRenderer : public Component {
 public:
  /// Off skips drawing.
  bool Enabled = true;
  /// Points are world positions when true, else local to the object's transform.
  bool UseWorldSpace = true;
  /// Ribbon width in world units at the first and the last point (lerped between).
  float StartWidth = 0.1f;
  float EndWidth = 0.1f;
  /// Colour at the first and the last point (lerped between).
  Color StartColor = Color::White();
  Color EndColor = Color::White();

  /// Number of points.
  int PositionCount() const { return static_cast<int>(_points.size()); }
  /// Grows with copies of the last point (or the origin) or drops points from the end; negative is 0.
  void SetPositionCount(int count);
  /// Sets point `index`; an index outside the list logs an error.
  void SetPosition(int index, const Vector3& point);
  /// Point `index`, or the origin outside the list.
  Vector3 GetPosition(int index) const;
  /// Replaces every point.
  void SetPositions(std::vector<Vector3> points) { _points = std::move(points); }
  /// The points as set.
  const std::vector<Vector3>& Positions() const { return _points; }
  /// The points in world space.
  std::vector<Vector3> WorldPositions() const;

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
  std::vector<Vector3> _points;
};

}  // namespace engine
