/*
 * Turns one map's JSON level file into a MapLayout, or into nullopt with the reader's error
 * logged. Parse and Load differ only in where the DataReader gets its text; both hand it to Read,
 * which walks from the root through the look to the five levels. The helpers convert fields and
 * report a bad one through DataField::Fail or a range check, not through their return value.
 * Reading may therefore run on after a failure, and Read tests reader.Ok() before it gives the
 * layout out.
 */
#include "content/scenes/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/data/DataReader.h"

namespace content {
namespace {

using engine::DataField;

// Far beyond any map the game ships (the largest is 200 units across), near enough that no
// position or size overflows the navigation grid or loses a float's precision.
constexpr float kWorldBound = LevelFile::WorldBound;
// The bound is written out as digits here, as is its double in the size messages, so these texts
// must change together with LevelFile::WorldBound.
constexpr const char* kInWorld = "an array of 3 numbers from -5000 to 5000 (within the world)";

// Counts many times what the shipped levels hold, so a hostile file cannot stall the start.
constexpr std::size_t kMaxBlocks = 1000, kMaxVolumes = 100, kMaxOpponents = 100, kMaxWaves = 20, kMaxWavePoints = 50,
                      kMaxWaypoints = 50, kMaxPickups = 200, kMaxVehicles = 20, kMaxHelicopterStops = 50;

// Bounds each axis by itself, not the distance from the origin: (4000, 4000, 4000) passes although
// it lies about 6900 units out.
engine::Vector3 Point(const DataField& v) {
  const auto p = v.Floats<3>(-kWorldBound, kWorldBound, kInWorld);
  return {p[0], p[1], p[2]};
}

engine::Vector3 Size(const DataField& v) {
  const auto s = v.Floats<3>(0, 2 * kWorldBound, "an array of 3 numbers above 0 and at most 10000");
  // The range given to Floats starts at 0, so a flat box such as 4 by 0 by 2 has to be refused
  // here.
  if (s[0] <= 0 || s[1] <= 0 || s[2] <= 0) v.Fail("an array of 3 numbers above 0 and at most 10000");
  return {s[0], s[1], s[2]};
}

// Alpha is not read from the file; it is fixed at 1.
engine::Color Color(const DataField& v) {
  const auto c = v.Floats<3>(0, 1, "3 numbers in 0..1 (red, green, blue)");
  return {c[0], c[1], c[2], 1};
}

// Stands in as the limit for fields that need no range of their own.
constexpr float kFloatMax = std::numeric_limits<float>::max();

// A missing heading is 0. The angle is not wrapped, so 450 stays 450.
float Yaw(const DataField& v) { return v.FloatOr(0, -kFloatMax, kFloatMax, "a number"); }

float Seconds(const DataField& v) { return v.FloatOr(0, 0, kFloatMax, "a number of seconds at or above 0"); }

// A template path that starts with `prefix` and is registered.
std::string Template(const DataField& v, std::string_view prefix) {
  // An absent field leaves here with an empty path, before the prefix check could report it as
  // well.
  if (!v.Require()) return {};
  // A value of the wrong type becomes an empty string, which fails the prefix test below and so
  // gets the same message as an unknown template.
  const std::string path = v.IsString() ? v.String(0, 200) : std::string();
  // The lookup needs the templates registered before a level file is read.
  if (!path.starts_with(prefix) || !engine::PrefabRegistry::Find(path))
    v.Fail(fmt::format("the path of a registered template starting \"{}\"", prefix));
  return path;
}

// The light fields present in `l` over what `light` holds.
void ReadLight(const DataField& l, MapLight& light) {
  auto color = [&](const char* key, engine::Color& out) {
    if (l[key].Present()) out = Color(l[key]);
  };
  // The field's present value doubles as the fallback, so a key left out changes nothing. ReadLook
  // relies on this to lay the night over the day.
  auto number = [&](const char* key, float& out, float min = -kFloatMax, float max = kFloatMax,
                    std::string_view expected = "a number") { out = l[key].FloatOr(out, min, max, expected); };
  color("skyTop", light.skyTop);
  color("skyHorizon", light.skyHorizon);
  color("cloudColor", light.cloudColor);
  color("fogColor", light.fogColor);
  color("ambient", light.ambient);
  color("groundAmbient", light.groundAmbient);
  color("sunColor", light.sunColor);
  // Read apart from the colours because a gain may go up to 4, while Color stops at 1.
  if (l["gain"].Present()) {
    const auto g = l["gain"].Floats<3>(0, 4, "3 factors from 0 to 4 (red, green, blue)");
    light.gain = {g[0], g[1], g[2], 1};
  }
  color("lift", light.lift);
  number("cloudCover", light.cloudCover, 0, 1, "a number from 0 to 1");
  number("fogStart", light.fogStart);
  number("fogEnd", light.fogEnd);
  number("fogDensity", light.fogDensity);
  number("sunIntensity", light.sunIntensity);
  number("exposure", light.exposure, 0, 16, "a number from 0 to 16");
  number("saturation", light.saturation, 0, 4, "a number from 0 to 4");
  number("contrast", light.contrast, 0, 4, "a number from 0 to 4");
  number("bloomThreshold", light.bloomThreshold, 0, 100, "a number from 0 to 100");
  number("bloomStrength", light.bloomStrength, 0, 10, "a number from 0 to 10");
  if (l["sunAngles"].Present()) {
    const auto a = l["sunAngles"].Floats<3>(-kFloatMax, kFloatMax);
    light.sunAngles = {a[0], a[1], a[2]};
  }
  if (l["fog"].Present()) {
    const std::string fog = l["fog"].OneOf({"off", "linear", "exponential"});
    // The last branch takes whatever is neither "off" nor "linear", so a word added to the list
    // above needs a branch of its own.
    light.fog = fog == "off"      ? engine::FogMode::Off
                : fog == "linear" ? engine::FogMode::Linear
                                  : engine::FogMode::Exponential;
  }
}

void ReadLook(const DataField& l, MapLook& look) {
  auto color = [&](const char* key, engine::Color& out) {
    if (l[key].Present()) out = Color(l[key]);
  };
  // The day's fields sit directly in "look"; only the night has an object of its own.
  ReadLight(l, look.day);
  // The copy must come after the day is read and before the night is. With fogEnd 150 in "look"
  // and 90 in "night", the day keeps 150 and the night gets 90; without the second value both have
  // 150.
  look.night = look.day;
  // Set even when the file has no "night", which does not matter then: LightOf picks this light
  // only for indices in nightLevels.
  look.night.night = true;
  const DataField night = l["night"];
  if (night.Present()) {
    ReadLight(night, look.night);
    // Indices count from 0, so [1, 3] makes the second and fourth levels night. A repeated index
    // does no harm, as LightOf only looks for a match.
    night["levels"].Each(5, [&](const DataField& v) { look.nightLevels.push_back(static_cast<int>(v.Int(0, 4))); });
  }
  color("ground", look.ground);
  color("cover", look.cover);
  color("landmark", look.landmark);
}

// Leaves `rides` alone: ReadLevel fills it for pickups, and vehicles keep the default false.
void ReadPlaced(const DataField& v, std::string_view prefix, PlacedSettings& out) {
  out.prefab = Template(v["prefab"], prefix);
  out.position = Point(v["position"]);
  out.yaw = Yaw(v["yaw"]);
}

void ReadOpponent(const DataField& v, std::string_view prefix, OpponentSettings& out) {
  // A zombie's template is fixed, so a "prefab" written in its entry is not looked at.
  out.prefab = prefix == "_Zombies/" ? "_Zombies/Zombie" : Template(v["prefab"], prefix);
  out.position = Point(v["position"]);
  out.yaw = Yaw(v["yaw"]);
  v["waypoints"].Each(kMaxWaypoints, [&](const DataField& w) {
    out.waypoints.push_back({Point(w["position"]), Seconds(w["wait"])});
  });
}

void ReadWave(const DataField& v, WaveSettings& out) {
  out.prefab = Template(v["prefab"], "_Enemies/");
  out.yaw = Yaw(v["yaw"]);
  v["points"].Each(kMaxWavePoints, [&](const DataField& p) { out.points.push_back(Point(p)); });
  // A wave places one soldier per point, so one without points would release nobody.
  if (out.points.empty()) v["points"].Fail("an array of at least one point");
}

void ReadHelicopter(const DataField& route, std::vector<HelicopterRoute::Stop>& out) {
  route.Each(kMaxHelicopterStops, [&](const DataField& s) {
    HelicopterRoute::Stop stop;
    stop.position = Point(s["position"]);
    stop.moveTime = Seconds(s["moveTime"]);
    out.push_back(stop);
  });
  // No stops at all is allowed and means a level without a helicopter; a single stop gives no leg
  // to fly.
  if (out.size() == 1) route.Fail("an array of at least 2 stops");
}

// "rides": "Platform" puts the player or a pickup on the level's helicopter.
bool ReadRides(const DataField& rides, const LevelSettings& level) {
  // Looks at level.helicopter, so the route must already be in `level`. The true returned after a
  // failure is never used, since Read then drops the whole layout.
  if (!rides.Present()) return false;
  if (!rides.IsString() || rides.String(0, 100) != HelicopterRoute::PlatformName)
    rides.Fail(fmt::format("\"{}\" (the helicopter's platform)", HelicopterRoute::PlatformName));
  else if (level.helicopter.empty())
    rides.Fail("a level with a helicopter (its \"helicopter\" route is missing)");
  return true;
}

// How hard the level's soldiers fight, as factors on their own settings.
void ReadEnemyFire(const DataField& fire, LevelSettings& level) {
  // Left out, both factors are 1 and change nothing. The interval's factor stops at 0.05 and so
  // cannot reach 0, while the aim freeze may be scaled away entirely.
  level.enemyIntervalScale = fire["intervalScale"].FloatOr(1, 0.05f, 100, "a factor from 0.05 to 100");
  level.enemyAimFreezeScale = fire["aimFreezeScale"].FloatOr(1, 0, 100, "a factor from 0 to 100");
}

void ReadLevel(const DataField& v, LevelSettings& level) {
  if (!v.IsObject()) return v.Fail("an object");
  // The route first: whatever rides needs the helicopter.
  ReadHelicopter(v["helicopter"], level.helicopter);
  const DataField start = v["start"];
  if (start.Require()) {
    level.start = Point(start["position"]);
    level.yaw = Yaw(start["yaw"]);
    level.startRides = ReadRides(start["rides"], level);
  }
  ReadEnemyFire(v["enemyFire"], level);
  v["blocks"].Each(kMaxBlocks, [&](const DataField& b) {
    BlockSettings block;
    // Without "kind" the block stays "cover", the default in BlockSettings.
    if (b["kind"].Present()) block.kind = b["kind"].OneOf({"cover", "landmark", "wall"});
    block.position = Point(b["position"]);
    block.size = Size(b["size"]);
    level.blocks.push_back(block);
  });
  v["killVolumes"].Each(kMaxVolumes, [&](const DataField& b) {
    level.killVolumes.push_back({Point(b["position"]), Size(b["size"])});
  });
  // The new element is filled in place through the reference from emplace_back; it stays valid
  // because nothing is added to the same list until the read returns.
  v["enemies"].Each(kMaxOpponents,
                    [&](const DataField& b) { ReadOpponent(b, "_Enemies/", level.enemies.emplace_back()); });
  v["zombies"].Each(kMaxOpponents,
                    [&](const DataField& b) { ReadOpponent(b, "_Zombies/", level.zombies.emplace_back()); });
  v["waves"].Each(kMaxWaves, [&](const DataField& b) { ReadWave(b, level.waves.emplace_back()); });
  // The mission is won when the last soldier dies; with none it could never end.
  if (level.enemies.empty() && level.waves.empty())
    v["enemies"].Fail("at least one enemy, or a wave (a level without soldiers cannot be won)");
  v["pickups"].Each(kMaxPickups, [&](const DataField& b) {
    PlacedSettings& pickup = level.pickups.emplace_back();
    ReadPlaced(b, "_Pickups/", pickup);
    pickup.rides = ReadRides(b["rides"], level);
  });
  v["vehicles"].Each(kMaxVehicles, [&](const DataField& b) {
    PlacedSettings& vehicle = level.vehicles.emplace_back();
    ReadPlaced(b, "_Vehicles/", vehicle);
    // Narrower than the prefix check in ReadPlaced, which lets any registered "_Vehicles/"
    // template through.
    if (vehicle.prefab != "_Vehicles/Car" && vehicle.prefab != "_Vehicles/Jeep")
      b["prefab"].Fail("\"_Vehicles/Car\" or \"_Vehicles/Jeep\"");
    if (vehicle.position.y != 0) b["position"].Fail("a point on the ground (y of 0)");
  });
}

std::optional<MapLayout> Read(const engine::DataReader& reader) {
  MapLayout layout;
  const DataField doc = reader.Root();
  // Asked only while the reader is still Ok, so text that failed to parse is not also reported as
  // a wrong root.
  if (reader.Ok() && !doc.IsObject()) doc.Fail("an object");
  layout.map = doc["map"].String(1, 100);
  // Without "groundSize" the ground keeps its default of 140 by 200.
  if (doc["groundSize"].Present()) {
    const auto g = doc["groundSize"].Floats<2>(0, 2 * kWorldBound, "an array of 2 numbers above 0 and at most 10000");
    if (g[0] <= 0 || g[1] <= 0) doc["groundSize"].Fail("an array of 2 numbers above 0 and at most 10000");
    layout.groundSize = {g[0], g[1]};
  }
  if (doc["look"].Present()) ReadLook(doc["look"], layout.look);
  const DataField levels = doc["levels"];
  if (levels.Require() && (!levels.IsArray() || levels.Size() != layout.levels.size()))
    levels.Fail("an array of 5 levels");
  // A wrong number of levels has already failed above, so the loop does not index past the file's
  // array. It also stops after the first level with an error.
  for (std::size_t i = 0; i < layout.levels.size() && reader.Ok(); ++i) ReadLevel(levels[i], layout.levels[i]);
  if (!reader.Ok()) {
    engine::Log::Error("Content", reader.Error());
    return std::nullopt;
  }
  return layout;
}

}  // namespace

std::optional<MapLayout> LevelFile::Parse(std::string_view text, std::string_view fileName) {
  return Read(engine::DataReader(text, std::string(fileName)));
}

std::optional<MapLayout> LevelFile::Load(const std::filesystem::path& file) {
  return Read(engine::DataReader::Load(file));
}

// Only builds the path, without checking that the file exists: "Docks" gives
// data/levels/Docks.json under the content folder.
std::filesystem::path LevelFile::PathOf(std::string_view map) {
  return ContentFolder::Path() / "data" / "levels" / (std::string(map) + ".json");
}

// An index not listed gets the day's light, even one outside the five levels.
const MapLight& MapLook::LightOf(int index) const {
  return std::find(nightLevels.begin(), nightLevels.end(), index) == nightLevels.end() ? day : night;
}

}  // namespace content
