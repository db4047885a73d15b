#pragma once
// The layout of one map from its level file (content/data/levels/<map>.json): its look and its
// five levels with their start points, blocks, kill volumes, opponents, waves, pickups, vehicles
// and helicopter route; a start or a pickup marked "rides": "Platform" is on the helicopter's deck.
// Read into settings records and checked once; a bad file logs an error naming the file, the
// line and column, the field and what was expected. Positions are bounded to the world and
// every list to a count well above what the game ships.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/prefabs/opponents/OpponentPlacement.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"

namespace content {

/// A box of a level: "cover" to hide behind, a tall "landmark", or a boundary "wall".
struct BlockSettings {
  std::string kind = "cover";
  /// Centre in world units.
  engine::Vector3 position{0};
  /// Full extents in world units.
  engine::Vector3 size{1};
};

/// A box in which the player dies.
struct VolumeSettings {
  engine::Vector3 position{0};
  engine::Vector3 size{1};
};

/// A soldier or zombie: its template, where it stands, its heading and its patrol route (none: idle).
struct OpponentSettings {
  /// Template path ("_Enemies/Rifleman" …); zombies are always "_Zombies/Zombie".
  std::string prefab;
  engine::Vector3 position{0};
  /// Heading in degrees about +Y.
  float yaw = 0;
  std::vector<OpponentPlacement::Stop> waypoints;
};

/// A wave of soldiers released once the previous one is dead (the first when the mission starts).
struct WaveSettings {
  std::string prefab;
  /// One soldier per point, facing `yaw` degrees.
  std::vector<engine::Vector3> points;
  float yaw = 0;
};

/// Something placed from a template path: a pickup ("_Pickups/MedKit" …) or a vehicle.
struct PlacedSettings {
  std::string prefab;
  /// World point; for a pickup, above the ground it is put down on.
  engine::Vector3 position{0};
  /// Heading in degrees about +Y.
  float yaw = 0;
  /// A pickup that rides the helicopter's platform; position and yaw are then on its deck.
  bool rides = false;
};

struct LevelSettings {
  /// Where the player starts, and the heading in degrees about +Y.
  engine::Vector3 start{0};
  float yaw = 0;
  /// The player rides the helicopter's platform: start and yaw are then on its deck.
  bool startRides = false;
  std::vector<BlockSettings> blocks;
  std::vector<VolumeSettings> killVolumes;
  std::vector<OpponentSettings> enemies;
  std::vector<OpponentSettings> zombies;
  std::vector<WaveSettings> waves;
  std::vector<PlacedSettings> pickups;
  /// "_Vehicles/Car" or "_Vehicles/Jeep", standing on the ground (y is 0).
  std::vector<PlacedSettings> vehicles;
  /// "enemyFire": factors on every soldier's fire interval and aim freeze in this level.
  float enemyIntervalScale = 1;
  float enemyAimFreezeScale = 1;
  /// The helicopter's flight; empty for none, else at least two stops.
  std::vector<HelicopterRoute::Stop> helicopter;
};

/// Light and atmosphere of a map by day, or of its night levels: sky, fog, sun (or moon), the
/// ambient from sky and ground, and the colour grade.
struct MapLight {
  engine::Color skyTop{0.25f, 0.45f, 0.8f, 1};
  engine::Color skyHorizon{0.7f, 0.8f, 0.9f, 1};
  /// Share of the sky under cloud, 0..1, and the clouds' colour.
  float cloudCover = 0.35f;
  engine::Color cloudColor{0.95f, 0.95f, 0.97f, 1};
  /// Stars and a moon in the sky; the sun light is then the moonlight.
  bool night = false;
  engine::FogMode fog = engine::FogMode::Linear;
  engine::Color fogColor{0.7f, 0.75f, 0.8f, 1};
  float fogStart = 40, fogEnd = 220, fogDensity = 0.01f;
  /// Ambient light from the sky (faces looking up) and bounced off the ground (faces looking down).
  engine::Color ambient{0.35f, 0.37f, 0.42f, 1};
  engine::Color groundAmbient{0.22f, 0.21f, 0.19f, 1};
  engine::Color sunColor = engine::Color::White();
  float sunIntensity = 1;
  /// Euler angles of the sun in degrees.
  engine::Vector3 sunAngles{50, -30, 0};
  /// The grade after the tone map (see engine::RenderSettings).
  float exposure = 1, saturation = 1, contrast = 1;
  engine::Color gain = engine::Color::White();
  engine::Color lift = engine::Color::Black();
  float bloomThreshold = 1.4f, bloomStrength = 0.6f;
};

/// Light and palette of a map.
struct MapLook {
  MapLight day;
  /// The light of the levels in `nightLevels` (indices into the levels): the day's, with the
  /// file's "night" values over it.
  MapLight night;
  std::vector<int> nightLevels;
  engine::Color ground{0.35f, 0.35f, 0.35f, 1};
  engine::Color cover{0.55f, 0.5f, 0.45f, 1};
  engine::Color landmark{0.45f, 0.45f, 0.5f, 1};

  /// The light of level `index`.
  const MapLight& LightOf(int index) const;
};

struct MapLayout {
  std::string map;
  /// Width (x) and depth (z) of the ground in world units.
  engine::Vector2 groundSize{140, 200};
  MapLook look;
  std::array<LevelSettings, 5> levels{};
};

class LevelFile {
 public:
  LevelFile() = delete;
  /// Every position lies within this many world units of the origin on each axis, and every
  /// size is at most twice it.
  static constexpr float WorldBound = 5000;
  /// Reads and checks `file`; null (with the error logged) when it is missing or wrong.
  static std::optional<MapLayout> Load(const std::filesystem::path& file);
  /// Checks the JSON `text` of a file called `fileName`.
  static std::optional<MapLayout> Parse(std::string_view text, std::string_view fileName);
  /// The level file of `map` in the content folder.
  static std::filesystem::path PathOf(std::string_view map);
};

}  // namespace content
