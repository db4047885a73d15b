#pragma once
// Templates: named factories that fill a fresh object tree, registered by resource path.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// A template object. `Build` fills the (still inactive) root it is given.
struct Prefab {
  std::string path;  ///< resource path, e.g. "_Players/Player0"; its last part names the object
  std::function<void(GameObject& root)> build;
  /// Whether its root carries a pooled element; only such templates are built to fill pools.
  bool pooled = false;

  /// The object name an instance gets: the last part of the path.
  std::string ObjectName() const;
};

/// Process-wide table of templates, filled by the content before the first scene.
class PrefabRegistry {
 public:
  /// Adds or replaces the template at `path`.
  static void Register(std::string path, std::function<void(GameObject&)> build, bool pooled = false);
  /// The template at `path`, or null (with no log line: callers decide).
  static const Prefab* Find(std::string_view path);
  /// Every template whose path starts with `prefix` ("" for all), in registration order.
  static std::vector<const Prefab*> LoadAll(std::string_view prefix = {});
  static void Clear();
};

}  // namespace engine
