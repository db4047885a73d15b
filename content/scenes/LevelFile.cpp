#include "content/scenes/LevelFile.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TextFile.h"

namespace content {
namespace {

using nlohmann::json;

// A number a float holds: a larger one would turn into an infinity in the layout.
bool IsFloat(const json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max();
}

// Walks the document; the first wrong field is reported and ends the reading.
class Reader {
 public:
  explicit Reader(std::string_view file) : _file(file) {}
  bool Ok() const { return _ok; }

  void Fail(const std::string& field, std::string_view expected) {
    if (!_ok) return;
    _ok = false;
    engine::Log::Error("Content", fmt::format("Level file {}: {}: expected {}", _file, field, expected));
  }
  const json* Member(const json& object, const std::string& path, const char* key, bool required = true) {
    if (object.is_object() && object.contains(key)) return &object[key];
    if (required) Fail(path + key, "a value (the field is missing)");
    return nullptr;
  }
  float Number(const json& v, const std::string& field) {
    if (!IsFloat(v)) Fail(field, "a number");
    return IsFloat(v) ? v.get<float>() : 0;
  }
  engine::Vector3 Vec3(const json& v, const std::string& field, bool positive = false) {
    if (!v.is_array() || v.size() != 3 || !IsFloat(v[0]) || !IsFloat(v[1]) || !IsFloat(v[2])) {
      Fail(field, "an array of 3 numbers");
      return engine::Vector3(1);
    }
    engine::Vector3 out(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    if (positive && (out.x <= 0 || out.y <= 0 || out.z <= 0)) Fail(field, "3 numbers above 0");
    return out;
  }
  engine::Color Color(const json& v, const std::string& field) {
    const engine::Vector3 c = Vec3(v, field);
    if (c.x < 0 || c.x > 1 || c.y < 0 || c.y > 1 || c.z < 0 || c.z > 1) Fail(field, "3 numbers in 0..1 (red, green, blue)");
    return {c.x, c.y, c.z, 1};
  }
  // A template path that starts with `prefix` and is registered.
  std::string Template(const json& v, const std::string& field, std::string_view prefix) {
    const std::string path = v.is_string() ? v.get<std::string>() : "";
    if (!path.starts_with(prefix) || !engine::PrefabRegistry::Find(path))
      Fail(field, fmt::format("the path of a registered template starting \"{}\"", prefix));
    return path;
  }
  template <class F>
  void Array(const json& object, const std::string& path, const char* key, F each) {
    const json* v = Member(object, path, key, false);
    if (!v) return;
    if (!v->is_array()) return Fail(path + key, "an array");
    for (size_t i = 0; i < v->size() && _ok; ++i) each((*v)[i], fmt::format("{}{}[{}]", path, key, i));
  }

 private:
  std::string _file;
  bool _ok = true;
};

void ReadLook(Reader& r, const json& doc, MapLook& look) {
  const json* l = r.Member(doc, "", "look", false);
  if (!l) return;
  auto color = [&](const char* key, engine::Color& out) {
    if (const json* v = r.Member(*l, "look.", key, false)) out = r.Color(*v, std::string("look.") + key);
  };
  auto number = [&](const char* key, float& out) {
    if (const json* v = r.Member(*l, "look.", key, false)) out = r.Number(*v, std::string("look.") + key);
  };
  color("skyTop", look.skyTop);
  color("skyHorizon", look.skyHorizon);
  color("fogColor", look.fogColor);
  color("ambient", look.ambient);
  color("sunColor", look.sunColor);
  color("ground", look.ground);
  color("cover", look.cover);
  color("landmark", look.landmark);
  number("fogStart", look.fogStart);
  number("fogEnd", look.fogEnd);
  number("fogDensity", look.fogDensity);
  number("sunIntensity", look.sunIntensity);
  if (const json* v = r.Member(*l, "look.", "sunAngles", false)) look.sunAngles = r.Vec3(*v, "look.sunAngles");
  if (const json* v = r.Member(*l, "look.", "fog", false)) {
    const std::string fog = v->is_string() ? v->get<std::string>() : "";
    if (fog == "off")
      look.fog = engine::FogMode::Off;
    else if (fog == "linear")
      look.fog = engine::FogMode::Linear;
    else if (fog == "exponential")
      look.fog = engine::FogMode::Exponential;
    else
      r.Fail("look.fog", "one of \"off\", \"linear\", \"exponential\"");
  }
}

float OptionalNumber(Reader& r, const json& v, const std::string& field, const char* key, float fallback) {
  const json* n = r.Member(v, field + ".", key, false);
  return n ? r.Number(*n, field + "." + key) : fallback;
}

void ReadPlaced(Reader& r, const json& v, const std::string& field, std::string_view prefix, PlacedSettings& out) {
  if (const json* p = r.Member(v, field + ".", "prefab")) out.prefab = r.Template(*p, field + ".prefab", prefix);
  if (const json* p = r.Member(v, field + ".", "position")) out.position = r.Vec3(*p, field + ".position");
  out.yaw = OptionalNumber(r, v, field, "yaw", 0);
}

void ReadOpponent(Reader& r, const json& v, const std::string& field, std::string_view prefix,
                  OpponentSettings& out) {
  if (prefix == "_Zombies/") {
    out.prefab = "_Zombies/Zombie";
  } else if (const json* p = r.Member(v, field + ".", "prefab")) {
    out.prefab = r.Template(*p, field + ".prefab", prefix);
  }
  if (const json* p = r.Member(v, field + ".", "position")) out.position = r.Vec3(*p, field + ".position");
  out.yaw = OptionalNumber(r, v, field, "yaw", 0);
  r.Array(v, field + ".", "waypoints", [&](const json& w, const std::string& at) {
    OpponentPlacement::Stop stop;
    if (const json* p = r.Member(w, at + ".", "position")) stop.position = r.Vec3(*p, at + ".position");
    stop.wait = OptionalNumber(r, w, at, "wait", 0);
    if (stop.wait < 0) r.Fail(at + ".wait", "a number of seconds at or above 0");
    out.waypoints.push_back(stop);
  });
}

void ReadWave(Reader& r, const json& v, const std::string& field, WaveSettings& out) {
  if (const json* p = r.Member(v, field + ".", "prefab")) out.prefab = r.Template(*p, field + ".prefab", "_Enemies/");
  out.yaw = OptionalNumber(r, v, field, "yaw", 0);
  r.Array(v, field + ".", "points", [&](const json& p, const std::string& at) { out.points.push_back(r.Vec3(p, at)); });
  if (out.points.empty()) r.Fail(field + ".points", "an array of at least one point");
}

void ReadHelicopter(Reader& r, const json& v, const std::string& path, std::vector<HelicopterRoute::Stop>& out) {
  r.Array(v, path + ".", "helicopter", [&](const json& s, const std::string& at) {
    HelicopterRoute::Stop stop;
    if (const json* p = r.Member(s, at + ".", "position")) stop.position = r.Vec3(*p, at + ".position");
    stop.moveTime = OptionalNumber(r, s, at, "moveTime", 0);
    if (stop.moveTime < 0) r.Fail(at + ".moveTime", "a number of seconds at or above 0");
    out.push_back(stop);
  });
  if (out.size() == 1) r.Fail(path + ".helicopter", "an array of at least 2 stops");
}

// "rides": "Platform" puts the player or a pickup on the level's helicopter.
bool ReadRides(Reader& r, const json& v, const std::string& field, const LevelSettings& level) {
  const json* rides = r.Member(v, field + ".", "rides", false);
  if (!rides) return false;
  if (!rides->is_string() || rides->get<std::string>() != HelicopterRoute::PlatformName)
    r.Fail(field + ".rides", fmt::format("\"{}\" (the helicopter's platform)", HelicopterRoute::PlatformName));
  else if (level.helicopter.empty())
    r.Fail(field + ".rides", "a level with a helicopter (its \"helicopter\" route is missing)");
  return true;
}

void ReadLevel(Reader& r, const json& v, const std::string& path, LevelSettings& level) {
  if (!v.is_object()) return r.Fail(path, "an object");
  // The route first: whatever rides needs the helicopter.
  ReadHelicopter(r, v, path, level.helicopter);
  if (const json* start = r.Member(v, path + ".", "start")) {
    if (const json* p = r.Member(*start, path + ".start.", "position")) level.start = r.Vec3(*p, path + ".start.position");
    if (const json* y = r.Member(*start, path + ".start.", "yaw", false)) level.yaw = r.Number(*y, path + ".start.yaw");
    level.startRides = ReadRides(r, *start, path + ".start", level);
  }
  r.Array(v, path + ".", "blocks", [&](const json& b, const std::string& field) {
    BlockSettings block;
    if (const json* k = r.Member(b, field + ".", "kind", false)) {
      block.kind = k->is_string() ? k->get<std::string>() : "";
      if (block.kind != "cover" && block.kind != "landmark" && block.kind != "wall")
        r.Fail(field + ".kind", "one of \"cover\", \"landmark\", \"wall\"");
    }
    if (const json* p = r.Member(b, field + ".", "position")) block.position = r.Vec3(*p, field + ".position");
    if (const json* s = r.Member(b, field + ".", "size")) block.size = r.Vec3(*s, field + ".size", true);
    level.blocks.push_back(block);
  });
  r.Array(v, path + ".", "killVolumes", [&](const json& b, const std::string& field) {
    VolumeSettings volume;
    if (const json* p = r.Member(b, field + ".", "position")) volume.position = r.Vec3(*p, field + ".position");
    if (const json* s = r.Member(b, field + ".", "size")) volume.size = r.Vec3(*s, field + ".size", true);
    level.killVolumes.push_back(volume);
  });
  r.Array(v, path + ".", "enemies", [&](const json& b, const std::string& field) {
    ReadOpponent(r, b, field, "_Enemies/", level.enemies.emplace_back());
  });
  r.Array(v, path + ".", "zombies", [&](const json& b, const std::string& field) {
    ReadOpponent(r, b, field, "_Zombies/", level.zombies.emplace_back());
  });
  r.Array(v, path + ".", "waves", [&](const json& b, const std::string& field) {
    ReadWave(r, b, field, level.waves.emplace_back());
  });
  r.Array(v, path + ".", "pickups", [&](const json& b, const std::string& field) {
    PlacedSettings& pickup = level.pickups.emplace_back();
    ReadPlaced(r, b, field, "_Pickups/", pickup);
    pickup.rides = ReadRides(r, b, field, level);
  });
  r.Array(v, path + ".", "vehicles", [&](const json& b, const std::string& field) {
    PlacedSettings& vehicle = level.vehicles.emplace_back();
    ReadPlaced(r, b, field, "_Vehicles/", vehicle);
    if (r.Ok() && vehicle.prefab != "_Vehicles/Car" && vehicle.prefab != "_Vehicles/Jeep")
      r.Fail(field + ".prefab", "\"_Vehicles/Car\" or \"_Vehicles/Jeep\"");
    if (r.Ok() && vehicle.position.y != 0) r.Fail(field + ".position", "a point on the ground (y of 0)");
  });
}

}  // namespace

std::optional<MapLayout> LevelFile::Parse(std::string_view text, std::string_view fileName) {
  Reader r(fileName);
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    r.Fail("(document)", "valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    r.Fail("(document)", "an object");
    return std::nullopt;
  }
  MapLayout layout;
  if (const json* m = r.Member(doc, "", "map")) {
    if (m->is_string())
      layout.map = m->get<std::string>();
    else
      r.Fail("map", "a string");
  }
  if (const json* g = r.Member(doc, "", "groundSize", false)) {
    if (g->is_array() && g->size() == 2 && IsFloat((*g)[0]) && IsFloat((*g)[1]) && (*g)[0].get<float>() > 0 &&
        (*g)[1].get<float>() > 0)
      layout.groundSize = {(*g)[0].get<float>(), (*g)[1].get<float>()};
    else
      r.Fail("groundSize", "an array of 2 numbers above 0");
  }
  ReadLook(r, doc, layout.look);
  if (const json* levels = r.Member(doc, "", "levels")) {
    if (!levels->is_array() || levels->size() != layout.levels.size())
      r.Fail("levels", "an array of 5 levels");
    else
      for (size_t i = 0; i < layout.levels.size() && r.Ok(); ++i)
        ReadLevel(r, (*levels)[i], fmt::format("levels[{}]", i), layout.levels[i]);
  }
  if (!r.Ok()) return std::nullopt;
  return layout;
}

std::optional<MapLayout> LevelFile::Load(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> text = engine::TextFile::Read(file, problem);
  if (!text) {
    engine::Log::Error("Content", fmt::format("Level file {}: cannot be read ({})", file.string(), problem));
    return std::nullopt;
  }
  return Parse(*text, file.filename().string());
}

std::filesystem::path LevelFile::PathOf(std::string_view map) {
  return ContentFolder::Path() / "data" / "levels" / (std::string(map) + ".json");
}

}  // namespace content
