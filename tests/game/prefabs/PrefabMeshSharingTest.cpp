/*
 * Spawns the same prefab twice and checks that both copies point to the same meshes, then that a
 * differently coloured prefab does not. Meshes are matched by their path under the root and
 * compared by address, and the library's count shows whether the second copy built more.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Each renderer's mesh by its path under the spawned root ("Hips/Spine/Chest").
std::map<std::string, const engine::Mesh*> MeshesOf(engine::GameObject& root) {
  std::map<std::string, const engine::Mesh*> out;
  for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    std::string path;
    // Walks up from the renderer and puts each name in front, so keys end in a slash and a
    // renderer on the root itself gets an empty key.
    for (engine::Transform* t = r->transform(); t && t != root.transform(); t = t->Parent())
      path = t->gameObject()->Name + "/" + path;
    out[path] = r->MeshData.get();
  }
  return out;
}

TEST(PrefabMeshSharing, CopiesOfAPrefabShareEveryMeshAndOtherLooksHaveTheirOwn) {
  struct Case {
    const char* path;
    const char* otherLook;  // a prefab built on the same figure with other colours
  };
  for (const Case& c : {Case{"_Enemies/Rifleman", "_Players/Player0"}, Case{"_Zombies/Zombie", "_Enemies/Gunner"},
                        Case{"_Weapons/Shell", nullptr}}) {
    SCOPED_TRACE(c.path);
    // A new engine for each case keeps meshes of earlier cases out of the library.
    engine::Engine e;
    engine::GameObject* first = e.Instantiate(c.path);
    ASSERT_NE(first, nullptr);
    const auto meshes = MeshesOf(*first);
    ASSERT_FALSE(meshes.empty());
    const std::size_t built = e.GetService<engine::MeshLibrary>().Count();
    EXPECT_EQ(MeshesOf(*e.Instantiate(c.path)), meshes);
    EXPECT_EQ(e.GetService<engine::MeshLibrary>().Count(), built) << "the second copy built meshes of its own";
    if (!c.otherLook) continue;
    const auto other = MeshesOf(*e.Instantiate(c.otherLook));
    for (const auto& [part, mesh] : meshes) {
      // The two figures may differ in parts, so only paths found in both are compared.
      if (!other.count(part)) continue;
      EXPECT_NE(other.at(part), mesh) << part << " is shared with " << c.otherLook;
    }
  }
}

}  // namespace
