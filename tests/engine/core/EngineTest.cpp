/*
 * Drives a real Engine frame by frame and checks the order and number of component hooks, deferred
 * destruction, prefab building, lookups and teardown. Most tests attach a Recorder, whose hooks
 * append "id.Hook" to a journal owned by the test, and then compare the journal with the expected
 * sequence. Clearing the journal between steps limits a comparison to the step that follows. Time
 * moves only through Frame, so the delays and step counts follow from the deltas passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"

using namespace engine;

namespace {

// Records every hook into a shared journal.
struct Recorder : Behaviour {
  // Borrowed from the test. It has to outlive the engine, because engine teardown still calls
  // OnDisable and OnDestroy; the tests therefore declare the journal before the Engine.
  std::vector<std::string>* journal = nullptr;
  std::string id;
  Recorder(std::vector<std::string>* j, std::string i) : journal(j), id(std::move(i)) {}
  void Log(const char* what) { journal->push_back(id + "." + what); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

}  // namespace

TEST(Engine, HooksRunInFrameOrder) {
  std::vector<std::string> j;
  Engine e;
  GameObject* g = e.CreateGameObject("a");
  g->AddComponent<Recorder>(&j, "r");
  // Awake and OnEnable run inside AddComponent when the object is active, while Start waits for
  // the next frame.
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  j.clear();
  e.Frame(0.02f);
  // A frame of 0.02 s holds exactly one fixed step, which runs before Update.
  EXPECT_EQ(j, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST(Engine, FixedStepsFollowScaledTime) {
  std::vector<std::string> j;
  Engine e;
  e.CreateGameObject("a")->AddComponent<Recorder>(&j, "r");
  e.Frame(0.02f);
  j.clear();
  e.Frame(0.1f);  // five fixed steps of 0.02
  EXPECT_EQ(std::count(j.begin(), j.end(), "r.FixedUpdate"), 5);
  j.clear();
  // With scale 0 a frame adds no scaled time, so no fixed step comes due and DeltaTime is 0, while
  // the unscaled delta still reports the full 0.1.
  e.GetTime().SetTimeScale(0);
  e.Frame(0.1f);
  EXPECT_EQ(std::count(j.begin(), j.end(), "r.FixedUpdate"), 0);
  EXPECT_EQ(e.GetTime().DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(e.GetTime().UnscaledDeltaTime(), 0.1f);
}

TEST(Engine, DeactivationDisablesChildrenAndActivationAwakesOnce) {
  std::vector<std::string> j;
  Engine e;
  GameObject* parent = e.CreateGameObject("p");
  GameObject* child = e.CreateGameObject("c");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child's own switch is still on; only its parent makes it inactive. Its Awake is held back
  // until the parent is switched on.
  child->AddComponent<Recorder>(&j, "c");
  EXPECT_TRUE(j.empty()) << "no Awake on an inactive object";
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  j.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  // The second activation gives OnEnable without another Awake.
  EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST(Engine, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoNull) {
  std::vector<std::string> j;
  Engine e;
  GameObject* g = e.CreateGameObject("g");
  auto* r = g->AddComponent<Recorder>(&j, "r");
  // Both handles are taken before the destruction, so they show the change from alive to null
  // without touching freed memory, which the raw pointers could not.
  Ref<Recorder> ref(r);
  Ref<GameObject> gref(g);
  e.Destroy(g);
  EXPECT_TRUE(ref) << "still alive until the frame ends";
  e.Frame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(gref);
  EXPECT_EQ(j.back(), "r.OnDestroy");
  EXPECT_EQ(e.Find("g"), nullptr);
}

TEST(Engine, DestroyWithDelayCountsScaledTime) {
  Engine e;
  Ref<GameObject> g(e.CreateGameObject("g"));
  // Two frames count 0.04 s of the 0.05, so the object lives. Ten frames at scale 0 add nothing,
  // and one more at scale 1 brings the count to 0.06, which ends it.
  e.Destroy(g.Get(), 0.05f);
  e.Frame(0.02f);
  e.Frame(0.02f);
  EXPECT_TRUE(g);
  e.GetTime().SetTimeScale(0);
  for (int i = 0; i < 10; ++i) e.Frame(0.02f);
  EXPECT_TRUE(g) << "paused time does not count";
  e.GetTime().SetTimeScale(1);
  e.Frame(0.02f);
  EXPECT_FALSE(g);
}

TEST(Engine, InstantiateAwakesAfterTheWholeTreeIsBuilt) {
  std::vector<std::string> j;
  Engine e;
  // The builder runs with activation held back: "built" is the first journal entry although both
  // components were added before it. Hooks can therefore rely on finding the complete tree, and
  // the root's run before the child's.
  Prefab prefab{"_Test/Thing", [&](GameObject& root) {
                  root.AddComponent<Recorder>(&j, "root");
                  GameObject* child = root.GetEngine().CreateGameObject("Child");
                  child->transform()->SetParent(root.transform(), false);
                  child->AddComponent<Recorder>(&j, "child");
                  j.push_back("built");
                }};
  GameObject* g = e.Instantiate(prefab, Vector3(1, 2, 3), Mathf::Identity());
  // The name is the part of the prefab path after the slash.
  EXPECT_EQ(g->Name, "Thing");
  EXPECT_EQ(j, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(g->transform()->Position(), Vector3(1, 2, 3));
  EXPECT_NE(g->transform()->Find("Child"), nullptr);
}

TEST(Engine, FindsByTypeTagAndInactiveLookups) {
  std::vector<std::string> j;
  Engine e;
  GameObject* a = e.CreateGameObject("a");
  GameObject* b = e.CreateGameObject("b");
  b->transform()->SetParent(a->transform());
  b->SetTag("Enemy");
  auto* r = b->AddComponent<Recorder>(&j, "b");
  EXPECT_EQ(e.FindWithTag("Enemy"), b);
  EXPECT_EQ(e.FindObjectOfType<Recorder>(), r);
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), r);
  // The search upwards begins at the component's own object, so it finds b's transform and not
  // that of its parent a.
  EXPECT_EQ(r->GetComponentInParent<Transform>(), b->transform());
  b->SetActive(false);
  // Lookups skip inactive objects, by tag as well as by type, unless the type lookup is passed
  // true.
  EXPECT_EQ(e.FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(e.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(e.FindObjectOfType<Recorder>(true), r);
  EXPECT_TRUE(a->GetComponentsInChildren<Recorder>().empty());
  EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_TRUE(e.CreateGameObject("c")->CompareTag("Untagged"));
}

TEST(Engine, TeardownRunsDisableAndDestroyHooks) {
  std::vector<std::string> j;
  {
    // The inner scope destroys the engine while the journal is still alive to be compared.
    Engine e;
    e.CreateGameObject("a")->AddComponent<Recorder>(&j, "r");
    j.clear();
  }
  EXPECT_EQ(j, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}
