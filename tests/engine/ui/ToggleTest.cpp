/*
 * Checks toggles by tapping them and comparing the texts their change events leave.
 * ToggleFixture::Make builds a 50 by 50 toggle at a given x and subscribes a handler that adds its
 * name and new state to changes. The group test relies on the order of those entries as well as on
 * the final states.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct ToggleFixture : UiFixture {
  std::vector<std::string> changes;
  Toggle* Make(const std::string& name, float x) {
    Toggle* t = Element(name, {x, 0, 50, 50})->AddComponent<Toggle>();
    t->onValueChanged.Subscribe(nullptr, [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return t;
  }
};

}  // namespace

TEST(Toggle, ClickFlipsAndTheCheckmarkFollows) {
  ToggleFixture f;
  Toggle* t = f.Make("t", 0);
  Image* mark = f.Element("mark", {0, 0, 10, 10}, t->gameObject())->GetComponent<Image>();
  t->Checkmark = mark;
  // Starts from off without adding an entry to changes.
  t->SetIsOnWithoutNotify(false);
  f.Tap(0, {25, 25});
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(mark->IsEnabled());
  f.Tap(0, {5, 5});  // on the checkmark: the click still reaches the toggle
  EXPECT_FALSE(t->IsOn());
  EXPECT_FALSE(mark->IsEnabled());
  t->SetInteractable(false);
  f.Tap(0, {25, 25});
  EXPECT_FALSE(t->IsOn());
  EXPECT_EQ(f.changes, (std::vector<std::string>{"t on", "t off"}));
}

TEST(Toggle, GroupKeepsAtMostOneOn) {
  ToggleFixture f;
  auto* group = f.canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = f.Make("a", 0);
  Toggle* b = f.Make("b", 100);
  a->SetGroup(group);
  b->SetGroup(group);
  f.Tap(0, {25, 25});
  f.Tap(0, {125, 25});
  EXPECT_EQ(group->ActiveToggle(), b);
  f.Tap(0, {125, 25});
  EXPECT_TRUE(b->IsOn()) << "without switch-off the on toggle stays on";
  group->AllowSwitchOff = true;
  f.Tap(0, {125, 25});
  EXPECT_FALSE(group->AnyTogglesOn());
  // Tapping b switches a off before b reports on; the refused tap on b leaves no entry.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"a on", "a off", "b on", "b off"}));
  f.engine.DestroyImmediate(b->gameObject());
  // The group still works after its other member is destroyed.
  a->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggle(), a);
}
