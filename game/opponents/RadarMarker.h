#pragma once
// What a pickup needs of the radar marker on its object (the HUD's markers implement it): a
// marker behaviour shows its icon while enabled, and DestroyRadarableObject removes the icon.

namespace Warden {

class RadarMarker {
 public:
  virtual ~RadarMarker() = default;
  /// Removes the icon from the radar.
  virtual void DestroyRadarableObject() = 0;
};

}  // namespace Warden
