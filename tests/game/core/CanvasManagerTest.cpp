/*
 * Checks that a canvas manager subscribes each panel under its canvas once, inactive and nested
 * ones included, and hides them at the start. It also checks that destroying a panel or the canvas
 * removes the subscriptions. The panels journal their Awake, Subscribe and Unsubscribe calls.
 * GamePaused is shared by all tests, so subscriber counts are compared with the count read at the
 * start.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "game/core/CanvasManager.h"
#include "game/core/Events.h"

using coretest::CanvasFixture;
using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Shows itself on GamePaused, as the game's panels bind their events.
struct PausePanel : Corvid::CanvasElement {
  std::vector<std::string>* journal;
  explicit PausePanel(std::vector<std::string>* j) : journal(j) {}
  void Awake() override { journal->push_back(gameObject()->Name + ".Awake"); }
  void Subscribe() override {
    journal->push_back(gameObject()->Name + ".Subscribe");
    // The binding goes into the panel's own subscriptions. Unsubscribe below only journals, yet
    // the counts fall again when a panel is destroyed.
    subscriptions.Add(Corvid::Events::GamePaused, this, &PausePanel::Show);
  }
  void Unsubscribe() override { journal->push_back(gameObject()->Name + ".Unsubscribe"); }
};

struct ManagedCanvas : CanvasFixture {
  PausePanel* shown = Ui("shown", {0, 0, 10, 10})->AddComponent<PausePanel>(&journal);
  PausePanel* hidden = Hidden("hidden", Ui("hidden", {0, 0, 10, 10}));
  GameObject* group = Ui("group", {0, 0, 10, 10});
  PausePanel* nested = Hidden("nested", Ui("nested", {0, 0, 10, 10}, group));
  Corvid::CanvasManager* manager = nullptr;

  ManagedCanvas() {
    // Under an inactive parent, nested cannot awake even when its own object is activated, so its
    // Subscribe is journalled without an Awake.
    group->SetActive(false);
    // Drops the Awake that shown journalled when it was added, so the tests start with what the
    // manager causes.
    Take();
    manager = canvas->AddComponent<Corvid::CanvasManager>();
  }
  PausePanel* Hidden(const char*, GameObject* g) {
    // Deactivated before the component is added, so Awake does not run yet.
    g->SetActive(false);
    return g->AddComponent<PausePanel>(&journal);
  }
};

}  // namespace

TEST(CanvasManager, EveryElementSubscribesOnceAndStartsHidden) {
  const int before = Corvid::Events::GamePaused.SubscriberCount();
  {
    ManagedCanvas f;
    EXPECT_EQ(f.Take(), (Journal{"shown.Subscribe", "hidden.Awake", "hidden.Subscribe", "nested.Subscribe"}))
        << "a hidden element is created by its activation; one under an inactive parent waits for its parent";
    EXPECT_EQ(f.manager->canvasElements.size(), 3u);
    for (auto* p : {f.shown, f.hidden, f.nested}) EXPECT_FALSE(p->gameObject()->ActiveSelf()) << p->gameObject()->Name;
    EXPECT_EQ(Corvid::Events::GamePaused.SubscriberCount(), before + 3);

    f.group->SetActive(true);
    Corvid::Events::GamePaused.Call();
    for (auto* p : {f.shown, f.hidden, f.nested}) EXPECT_TRUE(p->gameObject()->ActiveSelf()) << p->gameObject()->Name;

    f.engine.Destroy(f.canvas);
    f.Frames(1);
    Journal j = f.Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "shown.Unsubscribe"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "nested.Unsubscribe"), 1);
    EXPECT_EQ(Corvid::Events::GamePaused.SubscriberCount(), before);
  }
}

TEST(CanvasManager, AnElementDestroyedOnItsOwnStillUnsubscribes) {
  const int before = Corvid::Events::GamePaused.SubscriberCount();
  ManagedCanvas f;
  f.engine.Destroy(f.hidden->gameObject());
  f.Frames(1);
  // Three panels subscribed and one is gone, which leaves 2. Destroying the canvas then removes
  // those two.
  EXPECT_EQ(Corvid::Events::GamePaused.SubscriberCount(), before + 2);
  f.engine.Destroy(f.canvas);
  f.Frames(1);
  EXPECT_EQ(Corvid::Events::GamePaused.SubscriberCount(), before);
}

TEST(CanvasManager, ElementsBuiltInTheSameTemplateAwakeBeforeTheySubscribe) {
  CanvasFixture f;
  f.engine.BeginConstruction();
  // The manager awakes before the panel, yet the journal must show the panel's Awake ahead of its
  // Subscribe.
  f.canvas->AddComponent<Corvid::CanvasManager>();  // created first, so it awakes first
  auto* panel = f.Ui("panel", {0, 0, 10, 10})->AddComponent<PausePanel>(&f.journal);
  f.engine.EndConstruction();
  EXPECT_EQ(f.Take(), (Journal{"panel.Awake", "panel.Subscribe"}));
  EXPECT_FALSE(panel->gameObject()->ActiveSelf());
  f.engine.DestroyImmediate(f.canvas);
  EXPECT_EQ(f.Take(), (Journal{"panel.Unsubscribe"}));
}
