#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

std::vector<std::string> Names(const Scene& scene) {
  std::vector<std::string> out;
  for (auto& g : scene.Objects()) out.push_back(g->Name);
  return out;
}

// Notes its object's name when destroyed; optionally checks another object is gone by then,
// or makes a new object from its hook.
struct Farewell : Behaviour {
  std::vector<std::string>* journal = nullptr;
  Ref<GameObject> goneBefore;
  bool makeLateObject = false;
  void OnDestroy() override {
    std::string line = gameObject()->Name;
    if (goneBefore.Get()) line += " (saw a destroyed object)";
    journal->push_back(line);
    if (makeLateObject) gameObject()->GetEngine().CreateGameObject("late")->AddComponent<Farewell>()->journal = journal;
  }
};

}  // namespace

TEST(SceneStorage, ObjectsKeepCreationOrderAsOthersComeAndGo) {
  Engine e;
  std::vector<GameObject*> made;
  for (const char* name : {"a", "b", "c", "d", "e"}) made.push_back(e.CreateGameObject(name));
  made[2]->transform()->SetParent(made[0]->transform());
  e.DestroyImmediate(made[1]);
  e.DestroyImmediate(made[0]);  // takes its child c along
  Scene& scene = *made[3]->GetScene();
  EXPECT_EQ(Names(scene), (std::vector<std::string>{"d", "e"}));
  e.CreateGameObject("f");
  EXPECT_EQ(Names(scene), (std::vector<std::string>{"d", "e", "f"}));
  e.Frame(0.02f);
  EXPECT_EQ(Names(scene), (std::vector<std::string>{"d", "e", "f"}));
  EXPECT_EQ(e.Find("e"), made[4]);
  // Many more than were ever kept: the empty places are reused without losing the order.
  for (int i = 0; i < 50; ++i) e.DestroyImmediate(e.CreateGameObject("brief"));
  EXPECT_EQ(Names(scene), (std::vector<std::string>{"d", "e", "f"}));
  ASSERT_EQ(scene.RootObjects().size(), 3u);
  EXPECT_EQ(scene.RootObjects()[0], made[3]);
}

TEST(SceneStorage, TeardownDestroysTreeByTreeIncludingObjectsMadeByTheHooks) {
  std::vector<std::string> journal;
  {
    Engine e;
    GameObject* first = e.CreateGameObject("first");
    GameObject* child = e.CreateGameObject("child");
    child->transform()->SetParent(first->transform());
    GameObject* last = e.CreateGameObject("last");
    for (GameObject* g : {first, child, last}) g->AddComponent<Farewell>()->journal = &journal;
    // The last root goes first, and is gone (its handle null) when the first one's hook runs.
    first->GetComponent<Farewell>()->goneBefore = last;
    last->GetComponent<Farewell>()->makeLateObject = true;
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"last", "late", "first", "child"}));
}
