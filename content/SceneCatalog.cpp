#include <vector>

#include "content/Registration.h"

namespace content {
namespace {
struct Entry {
  int buildIndex;
  std::string name;
  engine::SceneManager::Builder build;
};
// Function-local so registrations from other files' static objects find it constructed.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

void SceneCatalog::Add(int buildIndex, std::string name, engine::SceneManager::Builder build) {
  Entries().push_back(Entry{buildIndex, std::move(name), std::move(build)});
}

void SceneCatalog::RegisterAll(engine::SceneManager& scenes) {
  for (const Entry& e : Entries()) scenes.Register(e.buildIndex, e.name, e.build);
}

}  // namespace content
