/*
 * Tests the pools that hand out, take back and destroy reusable elements by their type. The
 * fixture registers prefabs, builds the pools from them and afterwards checks that no handler
 * stays on the global event. Shell journals every hook, so tests can compare the exact order of
 * creation, retrieval and return. Others follow elements through the list of active ones, their
 * parent object and the number of live subscribers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "game/core/Events.h"
#include "game/core/PoolsManager.h"

using namespace Corvid;
using engine::GameObject;

namespace {

// Shells are made by the prefab builders and can't be handed a journal, so they all write to this
// one. Entries read like "ShellA.Awake".
std::vector<std::string> journal;

// A pooled kind that hooks itself to an event while in use and journals every hook.
struct Shell : PoolableElement {
  void Note(const std::string& what) { journal.push_back(gameObject()->Name + "." + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Subscribe() override {
    Note("Subscribe");
    // Goes through the element's own subscriptions, so the subscriber count of PlayerFire tells
    // how many Shells are in use.
    subscriptions.Add(Events::PlayerFire, this, &Shell::OnPlayerFire);
  }
  void Unsubscribe() override { Note("Unsubscribe"); }
  void OnRetrieved() override { Note("OnRetrieved"); }
  void OnReturned() override { Note("OnReturned"); }
  // Empty on purpose: the tests look at the number of subscribers, not at calls.
  void OnPlayerFire() {}
};
struct Spark : PoolableElement {};
// No prefab carries this kind, so asking for it takes the path for a missing pool.
struct Unpooled : PoolableElement {};

// Two templates share the kind Shell, one carries Spark, and Crate carries no poolable component,
// so it must lead to no pool. Registration has to come before CreatePools, which learns the kinds
// from the registered prefabs.
struct PoolsTest : ::testing::Test {
  engine::Engine e;
  void SetUp() override {
    engine::PrefabRegistry::Clear();
    engine::PrefabRegistry::Register("Shells/ShellA", [](GameObject& g) { g.AddComponent<Shell>(); }, true);
    engine::PrefabRegistry::Register("Props/Crate", [](GameObject&) {});
    engine::PrefabRegistry::Register("Shells/ShellB", [](GameObject& g) { g.AddComponent<Shell>(); }, true);
    engine::PrefabRegistry::Register("Fx/Spark", [](GameObject& g) { g.AddComponent<Spark>(); }, true);
    engine::Random::Seed(7);
    // Emptied before the pools are built, so a hook run by CreatePools itself would show up in the
    // journal.
    journal.clear();
    PoolsManager::CreatePools(e);
  }
  void TearDown() override {
    // Runs while the engine still exists, since the fixture destroys its members only after
    // TearDown.
    PoolsManager::ResetForTests();
    engine::PrefabRegistry::Clear();
    // The event is global: a handler left behind would still be subscribed in the next test.
    EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 0);
  }
  GameObject* Holder(const char* name) { return e.Find(name); }
  // Any object of that name, active or not, in any loaded scene.
  bool Exists(const std::string& name) {
    for (auto& scene : e.Scenes().LoadedScenes())
      for (auto& g : scene->Objects())
        if (g->Name == name) return true;
    return false;
  }
  int Count(const std::string& entry) { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }
};

}  // namespace

TEST_F(PoolsTest, OnePoolPerKindWithAHolderThatSurvivesSceneLoads) {
  EXPECT_TRUE(journal.empty()) << "learning a template's kind runs none of its hooks";
  e.Scenes().Register(1, "City", [](engine::Scene&) {});
  // The load and the frame after it would take away a holder that belonged to an ordinary scene.
  // Both holders must still be found, in the persistent scene.
  e.Scenes().LoadScene(1);
  e.Frame(0.02f);
  ASSERT_NE(Holder("pool.Shell"), nullptr);
  ASSERT_NE(Holder("pool.Spark"), nullptr);
  EXPECT_EQ(Holder("pool.Shell")->GetScene(), &e.Scenes().PersistentScene());
  EXPECT_FALSE(Exists("pool.templates")) << "the kind-learning builds are gone";
  EXPECT_FALSE(Exists("Crate"));

  Spark* spark = PoolsManager::RetrieveElement<Spark>();
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->gameObject()->Name, "Spark");
  EXPECT_EQ(spark->transform()->Parent(), Holder("pool.Spark")->transform());
}

TEST_F(PoolsTest, MissingKindLogsItsNameAndYieldsNothing) {
  engine::LogCapture log;
  EXPECT_EQ(PoolsManager::RetrieveElement<Unpooled>(), nullptr);
  EXPECT_TRUE(PoolsManager::GetActiveElements<Unpooled>().empty());
  PoolsManager::ReturnElements<Unpooled>();
  PoolsManager::DestroyElements<Unpooled>();
  // One message for each of the four calls above; none of them fails harder than that.
  EXPECT_EQ(log.Count("No pool for element kind 'Unpooled': no template carries it"), 4);
}

TEST_F(PoolsTest, NewElementsComeFromEveryTemplateAndKeepItsName) {
  std::set<std::string> names;
  // Nothing is returned inside the loop, so each retrieval has to build a new element. The set
  // reduces 30 names to the distinct ones, which must be both templates, without any suffix added
  // to the name.
  for (int i = 0; i < 30; ++i) names.insert(PoolsManager::RetrieveElement<Shell>()->gameObject()->Name);
  EXPECT_EQ(names, (std::set<std::string>{"ShellA", "ShellB"}));
  EXPECT_EQ(PoolsManager::GetActiveElements<Shell>().size(), 30u);
  PoolsManager::ReturnElements<Shell>();
}

TEST_F(PoolsTest, ReturnedElementIsReusedWithoutCreatingAnother) {
  Shell* first = PoolsManager::RetrieveElement<Shell>();
  PoolsManager::ReturnElement(first);
  // Counted after the return: an unchanged sum after the next retrieval proves that the parked
  // element was reused and no other was built.
  const int awakes = Count("ShellA.Awake") + Count("ShellB.Awake");
  EXPECT_EQ(PoolsManager::RetrieveElement<Shell>(), first);
  EXPECT_EQ(Count("ShellA.Awake") + Count("ShellB.Awake"), awakes);
  EXPECT_EQ(Holder("pool.Shell")->transform()->ChildCount(), 1);
  PoolsManager::ReturnElements<Shell>();
}

TEST_F(PoolsTest, ReturnElementsParksEveryActiveElementDisabledUnderTheHolder) {
  std::vector<Shell*> out;
  for (int i = 0; i < 3; ++i) out.push_back(PoolsManager::RetrieveElement<Shell>());
  GameObject* street = e.CreateGameObject("Street");
  // An element in use may be moved under another object. Returning it has to bring it back under
  // the holder, which the loop below checks for all three.
  out[1]->transform()->SetParent(street->transform());
  EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 3);
  EXPECT_EQ(PoolsManager::GetActiveElements<Shell>(), out);

  PoolsManager::ReturnElements<Shell>();
  EXPECT_TRUE(PoolsManager::GetActiveElements<Shell>().empty());
  for (Shell* s : out) {
    EXPECT_FALSE(s->gameObject()->ActiveSelf());
    EXPECT_EQ(s->transform()->Parent(), Holder("pool.Shell")->transform());
  }
  // Shell's own Unsubscribe only writes to the journal, so reaching zero here shows that the
  // return also drops what was added through subscriptions.
  EXPECT_EQ(Events::PlayerFire.SubscriberCount(), 0);
}

TEST_F(PoolsTest, DestroyElementsEmptiesBothListsAndTheNextRetrievalBuildsAfresh) {
  // One element stays in use and one gets parked, so both lists have something to destroy. The
  // Refs turn empty once their objects are gone, which is checked after a frame has passed.
  engine::Ref<Shell> kept = PoolsManager::RetrieveElement<Shell>();
  engine::Ref<Shell> parked = PoolsManager::RetrieveElement<Shell>();
  PoolsManager::ReturnElement(parked.Get());
  kept->Unsubscribe();  // destroyed while in use: it removes its own handlers first
  PoolsManager::DestroyElements<Shell>();
  EXPECT_TRUE(PoolsManager::GetActiveElements<Shell>().empty());
  e.Frame(0.02f);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(parked);
  // Drops the earlier entries, so the single Awake counted below can only come from the newly
  // built element.
  journal.clear();
  Shell* fresh = PoolsManager::RetrieveElement<Shell>();
  EXPECT_EQ(Count(fresh->gameObject()->Name + ".Awake"), 1);
  PoolsManager::ReturnElements<Shell>();
}

TEST_F(PoolsTest, PreCreateSeesTheElementDisabledUnderTheHolderBeforeItIsEnabled) {
  // The callback is the place to set up an element before its hooks for use run. At that point it
  // is already disabled and under the holder.
  Shell* element = PoolsManager::RetrieveElement<Shell>([&](Shell* s) {
    journal.push_back(std::string("preCreate active=") + (s->gameObject()->ActiveSelf() ? "yes" : "no") +
                      " underHolder=" + (s->transform()->Parent() == Holder("pool.Shell")->transform() ? "yes" : "no"));
  });
  const std::string n = element->gameObject()->Name;
  // A new element is enabled once while being built and then switched off, hence the first
  // OnEnable and OnDisable. After the callback come OnEnable, Subscribe and OnRetrieved. On
  // return, Unsubscribe and OnReturned run before OnDisable, so both still find the element
  // active.
  EXPECT_EQ(journal, (std::vector<std::string>{n + ".Awake", n + ".OnEnable", n + ".OnDisable",
                                               "preCreate active=no underHolder=yes", n + ".OnEnable", n + ".Subscribe",
                                               n + ".OnRetrieved"}));
  journal.clear();
  PoolsManager::ReturnElement(element);
  EXPECT_EQ(journal, (std::vector<std::string>{n + ".Unsubscribe", n + ".OnReturned", n + ".OnDisable"}));
}

TEST_F(PoolsTest, ReturningWhatIsNotHandedOutIsReportedAndIgnored) {
  engine::LogCapture log;
  Shell* element = PoolsManager::RetrieveElement<Shell>();
  PoolsManager::ReturnElement(element);
  // The element is already parked. The second return must not park it twice, and the retrieval
  // below still gets this same element with a single child under the holder.
  PoolsManager::ReturnElement(element);
  PoolsManager::ReturnElement(nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count("ReturnElement was given no element"), 1);
  EXPECT_EQ(PoolsManager::RetrieveElement<Shell>(), element);
  EXPECT_EQ(Holder("pool.Shell")->transform()->ChildCount(), 1);
  PoolsManager::ReturnElements<Shell>();
}
