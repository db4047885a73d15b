/*
 * Keeps templates in one process-wide table, searched front to back by exact path. Registering a
 * path again overwrites its entry in place, so pointers handed out earlier stay valid until the
 * table is cleared.
 */
#include "engine/core/Prefab.h"

#include <deque>

namespace engine {
namespace {
// A deque keeps element addresses stable as templates are added.
std::deque<Prefab>& Table() {
  static std::deque<Prefab> table;
  return table;
}
}  // namespace

std::string Prefab::ObjectName() const {
  auto slash = path.find_last_of('/');
  // A path without a slash is its own name; one ending in a slash gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void PrefabRegistry::Register(std::string path, std::function<void(GameObject&)> build, bool pooled) {
  for (auto& p : Table())
    if (p.path == path) {
      p.build = std::move(build);
      p.pooled = pooled;
      return;
    }
  Table().push_back(Prefab{std::move(path), std::move(build), pooled});
}

const Prefab* PrefabRegistry::Find(std::string_view path) {
  for (auto& p : Table())
    if (p.path == path) return &p;
  return nullptr;
}

std::vector<const Prefab*> PrefabRegistry::LoadAll(std::string_view prefix) {
  std::vector<const Prefab*> out;
  for (auto& p : Table())
    if (std::string_view(p.path).substr(0, prefix.size()) == prefix) out.push_back(&p);
  return out;
}

void PrefabRegistry::Clear() { Table().clear(); }

}  // namespace engine
