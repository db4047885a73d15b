#pragma once
// The radar: every marked opponent as an icon on the radar picture, by distance and by bearing
// from the player's heading (straight ahead is up). Beyond radarRadius icons sit on the rim.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/mission/MissionPanel.h"

namespace Warden {

class RadarableObject;

class Radar : public MissionPanel {
 public:
  /// The radar of the scene, set when it is created.
  static inline engine::Ref<Radar> instance;
  static Radar* GetInstance() { return instance.Get(); }

  /// The radar picture; icons are its children.
  engine::Ref<engine::Image> radarImg;
  /// World distance (units) that maps to the edge of the picture.
  float radarRadius = 50;
  /// The player's transform, taken from the player's instance before the first frame.
  engine::Ref<engine::Transform> player;

  /// The radar picture.
  engine::Image* GetRadarImage() const { return radarImg.Get(); }
  /// Appends `marker` to the markers drawn.
  void AddRadarableObject(RadarableObject* marker);
  /// Removes the first entry equal to `marker`.
  void RemoveRadarableObject(RadarableObject* marker);
  /// The markers being drawn (entries of destroyed markers read null).
  const std::vector<engine::Ref<RadarableObject>>& RadarableObjects() const { return _radarableObjects; }
  /// Half the picture's height, canvas units.
  float RadarImageHalfHeight() const { return _radarImageHalfHeight; }
  /// Where an icon of half height `iconHalfHeight` goes for a target at `target` (world): x right, y up.
  engine::Vector2 IconPosition(const engine::Vector3& target, float iconHalfHeight) const;

  /// Registers the instance and measures the picture.
  void Awake() override;
  /// Takes the player's transform.
  void Start() override;
  /// Places every icon whose marker still exists.
  void Update() override;
  /// Clears the instance if it is this radar.
  void OnDestroy() override;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;

 private:
  std::vector<engine::Ref<RadarableObject>> _radarableObjects;
  float _radarImageHalfHeight = 0;
};

}  // namespace Warden
