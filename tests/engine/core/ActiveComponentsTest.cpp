#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A plain component that lists itself while its object is active.
class Listed : public Component {
 protected:
  void OnActivated() override { ActiveComponents<Listed>::Join(*this, _place); }
  void OnDeactivated() override { _place.Leave(); }

 private:
  ListPlace _place;
};

// A behaviour that switches its object off from OnEnable, part-way through an activation.
struct SwitchesOff : Behaviour {
  void OnEnable() override { gameObject()->SetActive(false); }
};

std::vector<std::string> Names(Engine& e) {
  std::vector<std::string> out;
  for (Listed* l : e.GetService<ActiveComponents<Listed>>().Members()) out.push_back(l->gameObject()->Name);
  return out;
}

using Expected = std::vector<std::string>;

}  // namespace

TEST(ActiveComponents, ListsWhatIsActiveInTheHierarchyInTheOrderItWasSwitchedOn) {
  Engine e;
  GameObject* level = e.CreateGameObject("level");
  GameObject* a = e.CreateGameObject("a");
  GameObject* b = e.CreateGameObject("b");
  a->transform()->SetParent(level->transform());
  b->transform()->SetParent(level->transform());
  a->AddComponent<Listed>();
  b->AddComponent<Listed>();
  GameObject* c = e.CreateGameObject("c");
  c->SetActive(false);
  c->AddComponent<Listed>();  // added while off: not listed yet
  EXPECT_EQ(Names(e), (Expected{"a", "b"}));

  level->SetActive(false);  // the parent takes its children out
  EXPECT_EQ(Names(e), Expected{});
  c->SetActive(true);
  b->SetActive(false);
  level->SetActive(true);  // b stays off by itself
  EXPECT_EQ(Names(e), (Expected{"c", "a"}));
  c->transform()->SetParent(b->transform());  // under an inactive parent
  EXPECT_EQ(Names(e), (Expected{"a"}));
}

TEST(ActiveComponents, DestroyedComponentsLeaveHoweverTheyGo) {
  Engine e;
  GameObject* keep = e.CreateGameObject("keep");
  keep->AddComponent<Listed>();
  GameObject* parent = e.CreateGameObject("parent");
  GameObject* child = e.CreateGameObject("child");
  child->transform()->SetParent(parent->transform());
  parent->AddComponent<Listed>();
  child->AddComponent<Listed>();
  GameObject* alone = e.CreateGameObject("alone");
  Listed* component = alone->AddComponent<Listed>();
  e.Destroy(component);
  e.DestroyImmediate(parent);  // takes its child along
  e.Frame(0.02f);
  EXPECT_EQ(Names(e), (Expected{"keep"}));
  EXPECT_EQ(alone->GetComponent<Listed>(), nullptr);
  // Many coming and going without anybody reading the list: the order holds.
  for (int i = 0; i < 100; ++i) e.DestroyImmediate(e.CreateGameObject("brief")->AddComponent<Listed>()->gameObject());
  e.CreateGameObject("last")->AddComponent<Listed>();
  EXPECT_EQ(Names(e), (Expected{"keep", "last"}));
}

TEST(ActiveComponents, AnObjectSwitchedOffByAHookOfItsOwnActivationIsNotListed) {
  Engine e;
  GameObject* g = e.CreateGameObject("g");
  g->SetActive(false);
  g->AddComponent<SwitchesOff>();
  g->AddComponent<Listed>();
  g->SetActive(true);
  EXPECT_FALSE(g->ActiveInHierarchy());
  EXPECT_EQ(Names(e), Expected{});
}
