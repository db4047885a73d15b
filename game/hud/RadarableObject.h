#pragma once
// A radar marker on an opponent or pickup: creates its icon on the radar when it starts and
// removes it on request.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/hud/UiTemplate.h"
#include "game/opponents/RadarMarker.h"

namespace Warden {

class Radar;

class RadarableObject : public engine::Behaviour, public RadarMarker {
 public:
  /// The icon to create (an object with an image).
  UiTemplate iconTemplate;

  /// Half the height of the icon's rectangle, canvas units.
  float ImageHalfHeight() const { return _imageHalfHeight; }
  /// The created icon's UI transform (null before creation or after removal).
  engine::RectTransform* CreatedRectTransform() const;
  /// The created icon (null before creation or after removal).
  engine::GameObject* RadarableImgObject() const { return _radarableImgObject.Get(); }

  /// Creates the icon under the radar picture and joins the radar; logs "No radar on the scene." without one.
  void InitializeRadarableObject();
  /// Destroys the icon and leaves the radar.
  void DestroyRadarableObject() override;

  /// Runs InitializeRadarableObject.
  void Start() override;
  /// A marker switched on again after its start (a dropped weapon) brings its icon back.
  void OnEnable() override;

 private:
  engine::Ref<Radar> _radar;
  engine::Ref<engine::GameObject> _radarableImgObject;
  float _imageHalfHeight = 0;
  bool _started = false;
};

}  // namespace Warden
