#include "content/prefabs/hud/MarkerPointer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace content {

void MarkerPointer::LateUpdate() {
  engine::Transform* marker = transform()->Parent();
  engine::RectTransform* rect = gameObject()->rectTransform();
  if (!marker || !rect) return;
  // A positive turn about the screen axis is counter-clockwise; unturned points up.
  const float z = marker->LocalEulerAngles().z * engine::Mathf::Deg2Rad;
  rect->SetAnchoredPosition({-radius * std::sin(z), radius * std::cos(z)});
}

}  // namespace content
