/*
 * Keeps one radar icon for the object it sits on. The marker joins the radar only after its icon
 * was built, so a failed creation leaves no entry behind. Removal undoes both steps, after which a
 * later enable can create the icon afresh.
 */
#include "game/hud/RadarableObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/hud/Radar.h"

namespace Warden {

void RadarableObject::Start() {
  _started = true;
  InitializeRadarableObject();
}

void RadarableObject::OnEnable() {
  // An enable before Start is left to Start; a later one acts only when no icon exists, which
  // prevents a second icon and a double entry.
  if (_started && !_radarableImgObject) InitializeRadarableObject();
}

engine::RectTransform* RadarableObject::CreatedRectTransform() const {
  engine::GameObject* icon = _radarableImgObject.Get();
  return icon ? icon->rectTransform() : nullptr;
}

void RadarableObject::InitializeRadarableObject() {
  _radar = Radar::instance;
  Radar* radar = _radar.Get();
  if (!radar) {
    engine::Log::Error("Radar", "No radar on the scene.");
    return;
  }
  if (!iconTemplate || !radar->radarImg) return;
  engine::GameObject* icon = iconTemplate(*radar->radarImg->transform());
  if (!icon || !icon->rectTransform()) {
    engine::Log::Error("Radar", "Radar icon template of '" + gameObject()->Name + "' made no UI object.");
    return;
  }
  icon->transform()->SetLocalScale({1, 1, 1});
  _radarableImgObject = icon;
  _imageHalfHeight = icon->rectTransform()->LocalRect().height / 2;
  radar->AddRadarableObject(this);
}

void RadarableObject::DestroyRadarableObject() {
  if (engine::GameObject* icon = _radarableImgObject.Get()) {
    icon->SetActive(false);  // gone from the picture now, destroyed at the end of the frame
    GetEngine().Destroy(icon);
  }
  // The icon object lives until the end of the frame, so the reference is cleared by hand; a
  // re-enable within that frame then builds a new icon.
  _radarableImgObject = nullptr;
  if (Radar* radar = _radar.Get()) radar->RemoveRadarableObject(this);
}

}  // namespace Warden
