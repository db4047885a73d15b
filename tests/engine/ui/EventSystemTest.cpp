/*
 * Feeds raycasts and pointer calls in screen pixels straight into the event system, then checks
 * which object is hit and exactly which handler calls follow. Recorders share one journal, written
 * as "name.Event#id" with no suffix for the mouse, and taking the journal also empties it, so each
 * check covers just the calls since the last one. A pointer goes down, moves and goes up under one
 * id; hover, press and drag targets are tracked per id and can be three different objects.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/LogCapture.h"

using namespace engine;
using uitest::UiFixture;
using Journal = std::vector<std::string>;

// Hits are decided by canvas first, then by draw order inside the canvas. The point (350, 350)
// lies in both back (0 to 400) and front (300 to 500), so the later sibling takes it.
TEST(EventSystem, TopMostElementWinsAcrossSiblingsChildrenAndCanvases) {
  UiFixture f;
  GameObject* back = f.Element("back", {0, 0, 400, 400});
  GameObject* child = f.Element("child", {50, 50, 100, 100}, back);
  GameObject* front = f.Element("front", {300, 300, 200, 200});
  EXPECT_EQ(f.events.Raycast({10, 10}), back);
  EXPECT_EQ(f.events.Raycast({60, 60}), child) << "children draw over their parent";
  EXPECT_EQ(f.events.Raycast({350, 350}), front) << "later siblings draw over earlier ones";
  EXPECT_EQ(f.events.Raycast({700, 100}), nullptr);

  // A higher sort order wins even when created earlier; equal orders: the later canvas.
  Canvas* overlay = f.MakeCanvas("Overlay", 5);
  GameObject* popup = f.Element("popup", {0, 0, 100, 100}, overlay->gameObject());
  Canvas* low = f.MakeCanvas("Low", -1);
  f.Element("under", {0, 0, 800, 600}, low->gameObject());
  // The low canvas covers the whole screen yet stays hidden behind the fixture's canvas, since -1
  // sorts below it.
  EXPECT_EQ(f.events.Raycast({10, 10}), popup);
  overlay->SortOrder = 0;
  EXPECT_EQ(f.events.Raycast({10, 10}), popup) << "same order: the later canvas is on top";
  // At -2 the overlay drops beneath both other canvases, so the popup no longer covers back.
  overlay->SortOrder = -2;
  EXPECT_EQ(f.events.Raycast({10, 10}), back);
}

TEST(EventSystem, OnlyActiveEnabledPointerTargetsAreHit) {
  UiFixture f;
  GameObject* back = f.Element("back", {0, 0, 200, 200});
  GameObject* top = f.Element("top", {0, 0, 200, 200});
  Image* img = top->GetComponent<Image>();
  struct Case {
    const char* what;
    std::function<void()> change, undo;
  };
  Case cases[] = {
      {"inactive object", [&] { top->SetActive(false); }, [&] { top->SetActive(true); }},
      {"disabled graphic", [&] { img->SetEnabled(false); }, [&] { img->SetEnabled(true); }},
      {"no pointer target", [&] { img->SetReceivesPointer(false); }, [&] { img->SetReceivesPointer(true); }},
      {"inactive canvas", [&] { f.canvas->gameObject()->SetActive(false); },
       [&] { f.canvas->gameObject()->SetActive(true); }},
  };
  // The assertion at the top of each round also proves that the previous round's undo worked; a
  // leftover change would make later cases pass for the wrong reason.
  for (auto& c : cases) {
    ASSERT_EQ(f.events.Raycast({10, 10}), top) << c.what;
    c.change();
    // Hiding the canvas takes back away together with top, so this case has nothing left to hit,
    // while the others fall through to back.
    EXPECT_EQ(f.events.Raycast({10, 10}), std::string(c.what) == "inactive canvas" ? nullptr : back) << c.what;
    c.undo();
  }
}

// Pixels are divided by the scale of 2 before the test: (1250, 850) becomes (625, 425), inside e,
// while (650, 450) becomes (325, 225), outside it.
TEST(EventSystem, ScreenPixelsMapToCanvasUnitsByTheCanvasScale) {
  UiFixture f;
  f.engine.GetService<UIScreen>().SetSize({1600, 1200});  // twice the reference
  GameObject* e = f.Element("e", {600, 400, 100, 100});
  EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), 2.0f);
  EXPECT_EQ(f.events.Raycast({1250, 850}), e);
  EXPECT_EQ(f.events.Raycast({650, 450}), nullptr);
  // Anchors follow the canvas size: an element stretched over the top-right quarter.
  GameObject* q = f.Element("q", {0, 0, 0, 0});
  // With zero size the anchors alone give the rectangle: 400 to 800 by 300 to 600 canvas units.
  // Pixel (1590, 1190) maps to (795, 595) inside it, and (790, 590) to (395, 295), just past its
  // corner.
  q->rectTransform()->SetAnchorMin({0.5f, 0.5f});
  q->rectTransform()->SetAnchorMax({1, 1});
  EXPECT_EQ(f.events.Raycast({1590, 1190}), q);
  EXPECT_NE(f.events.Raycast({790, 590}), q);
}

TEST(EventSystem, EventsGoToTheNearestAncestorWithAHandler) {
  UiFixture f;
  GameObject* button = f.Element("button", {0, 0, 200, 200});
  GameObject* label = f.Element("label", {10, 10, 50, 50}, button);
  f.Record(button);
  EXPECT_EQ(f.events.Raycast({20, 20}), label);
  // The raycast result stays the label; the handler search walks up from there to the button. A
  // finger stops hovering once lifted, hence the closing Exit.
  f.Tap(0, {20, 20});
  EXPECT_EQ(f.Take(), (Journal{"button.Enter#0", "button.Down#0", "button.Up#0", "button.Click#0", "button.Exit#0"}));
  // A disabled handler does not count: nothing else above has one.
  button->GetComponent<uitest::PointerRecorder>()->SetEnabled(false);
  f.Tap(0, {20, 20});
  EXPECT_TRUE(f.Take().empty());
}

TEST(EventSystem, ClickOnlyWhenReleasedOnThePressedElement) {
  UiFixture f;
  f.Record(f.Element("a", {0, 0, 100, 100}));
  f.Record(f.Element("b", {200, 0, 100, 100}));
  f.events.PointerDown(EventSystem::MouseId, {50, 50});
  // One move does two things in a fixed order: hover passes from a to b, then the 200 pixel travel
  // starts a drag on a, the pressed element, not on b under the pointer.
  f.events.PointerMove(EventSystem::MouseId, {250, 50});
  f.events.PointerUp(EventSystem::MouseId, {250, 50});
  EXPECT_EQ(f.Take(), (Journal{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"}))
      << "the release goes to the pressed element; no click anywhere";
  // No second Enter comes here, because the mouse, unlike a finger, keeps its hover after a
  // release.
  f.events.PointerDown(EventSystem::MouseId, {250, 50});
  f.events.PointerUp(EventSystem::MouseId, {260, 60});
  EXPECT_EQ(f.Take(), (Journal{"b.Down", "b.Up", "b.Click"})) << "the mouse keeps hovering b";
}

// Hover is compared by the object that handles it, not by the raw hit, so moving from a onto its
// child inner changes nothing.
TEST(EventSystem, MouseHoverSendsEnterAndExitOncePerTarget) {
  UiFixture f;
  GameObject* a = f.Element("a", {0, 0, 100, 100});
  f.Element("inner", {10, 10, 20, 20}, a);
  f.Record(a);
  f.events.PointerMove(EventSystem::MouseId, {5, 5});
  f.events.PointerMove(EventSystem::MouseId, {15, 15});  // over a child: still the same target
  f.events.PointerMove(EventSystem::MouseId, {500, 500});
  EXPECT_EQ(f.Take(), (Journal{"a.Enter", "a.Exit"}));
  EXPECT_FALSE(f.events.IsPointerOverElement(EventSystem::MouseId));
}

TEST(EventSystem, FingersAreSeparatePointers) {
  UiFixture f;
  f.Record(f.Element("a", {0, 0, 100, 100}));
  f.Record(f.Element("b", {200, 0, 100, 100}));
  f.events.PointerDown(0, {50, 50});
  f.events.PointerDown(1, {250, 50});
  f.events.PointerUp(0, {50, 50});
  EXPECT_TRUE(f.events.IsPointerDown(1));
  EXPECT_FALSE(f.events.IsPointerDown(0));
  // The release carries a new position without a move before it. Hover is brought up to date first
  // (b.Exit, a.Enter), Up still goes to the pressed b, and no click follows because the finger is
  // over a. No drag starts either.
  f.events.PointerUp(1, {50, 50});  // finger 1 slid over to a before lifting
  EXPECT_EQ(f.Take(), (Journal{"a.Enter#0", "a.Down#0", "b.Enter#1", "b.Down#1", "a.Up#0", "a.Click#0", "a.Exit#0",
                               "b.Exit#1", "a.Enter#1", "b.Up#1", "a.Exit#1"}));
}

TEST(EventSystem, DragBeginsPastTheThresholdAndEndsOnRelease) {
  UiFixture f;
  f.Record(f.Element("pad", {0, 0, 400, 400}));
  // Five pixels from the press send nothing; twenty send BeginDrag and Drag from the same move.
  // Since pad is both pressed and dragged, releasing over it still clicks, and EndDrag comes after
  // the click.
  f.events.PointerDown(3, {100, 100});
  f.events.PointerMove(3, {105, 100});  // under the threshold
  f.events.PointerMove(3, {120, 100});
  f.events.PointerMove(3, {130, 100});
  f.events.PointerUp(3, {130, 100});
  EXPECT_EQ(f.Take(), (Journal{"pad.Enter#3", "pad.Down#3", "pad.BeginDrag#3", "pad.Drag#3", "pad.Drag#3", "pad.Up#3",
                               "pad.Click#3", "pad.EndDrag#3", "pad.Exit#3"}));
}

// The item handles presses but not drags, so the drag goes to the list above it. Once another
// object takes the drag, the item gets its Up at that moment, before the first Drag, and hears
// nothing on the real release.
TEST(EventSystem, DragTakenByAnAncestorEndsThePressWithoutClick) {
  UiFixture f;
  GameObject* list = f.Element("list", {0, 0, 400, 400});
  GameObject* item = f.Element("item", {0, 0, 100, 100}, list);
  struct Draggable : engine::Behaviour, IDragHandler, IEndDragHandler {
    std::vector<std::string>* j;
    explicit Draggable(std::vector<std::string>* journal) : j(journal) {}
    void OnDrag(const PointerEventData& d) override { j->push_back("list.Drag " + std::to_string(int(d.Delta.y))); }
    void OnEndDrag(const PointerEventData&) override { j->push_back("list.EndDrag"); }
  };
  struct Pressable : engine::Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* j;
    explicit Pressable(std::vector<std::string>* journal) : j(journal) {}
    void OnPointerDown(const PointerEventData&) override { j->push_back("item.Down"); }
    void OnPointerUp(const PointerEventData&) override { j->push_back("item.Up"); }
    void OnPointerClick(const PointerEventData&) override { j->push_back("item.Click"); }
  };
  // Both components write to the same journal, which is what makes the order between item and list
  // visible.
  list->AddComponent<Draggable>(&f.journal);
  item->AddComponent<Pressable>(&f.journal);
  f.events.PointerDown(0, {50, 50});
  f.events.PointerMove(0, {50, 80});
  f.events.PointerUp(0, {50, 80});
  EXPECT_EQ(f.Take(), (Journal{"item.Down", "item.Up", "list.Drag 30", "list.EndDrag"}));
}

TEST(EventSystem, HandlersMayDestroyOrHideWhatTheyAreSentTo) {
  UiFixture f;
  GameObject* a = f.Element("a", {0, 0, 100, 100});
  struct HideOnDown : engine::Behaviour, IPointerDownHandler {
    void OnPointerDown(const PointerEventData&) override { gameObject()->SetActive(false); }
  };
  // Must be added before the recorder: handlers on one object run in the order they were added, so
  // the object is already inactive when the recorder's turn comes.
  a->AddComponent<HideOnDown>();
  f.Record(a);
  f.events.PointerDown(0, {50, 50});
  // The finger is still down while its target is destroyed, so the move and release below refer to
  // a pressed object that is gone.
  f.engine.Destroy(a);
  f.engine.Frame(1 / 60.0f);
  f.events.PointerMove(0, {60, 60});
  f.events.PointerUp(0, {60, 60});
  EXPECT_EQ(f.Take(), (Journal{"a.Enter#0"})) << "the recorder was inactive by the time Down reached it";
}

TEST(EventSystem, MisreportedPointersAreLoggedAndIgnored) {
  UiFixture f;
  f.Record(f.Element("a", {0, 0, 100, 100}));
  LogCapture log;
  // A finger exists only between down and up, so an up or a move for an unknown id is reported and
  // dropped. The repeated down must not disturb the first press, so the journal holds one Enter
  // and one Down.
  f.events.PointerUp(4, {10, 10});
  f.events.PointerMove(4, {10, 10});
  f.events.PointerDown(4, {10, 10});
  f.events.PointerDown(4, {10, 10});
  EXPECT_EQ(log.Count("pointer 4 went up without being down; ignored"), 1);
  EXPECT_EQ(log.Count("finger 4 moved without being down; ignored"), 1);
  EXPECT_EQ(log.Count("pointer 4 went down while already down; ignored"), 1);
  EXPECT_EQ(f.Take(), (Journal{"a.Enter#4", "a.Down#4"}));
}

TEST(EventSystem, DeltasCountFromThePointersPreviousPosition) {
  UiFixture f;
  GameObject* pad = f.Element("pad", {0, 0, 800, 600});
  struct Deltas : engine::Behaviour, IPointerDownHandler, IDragHandler {
    std::vector<Vector2> seen;
    void OnPointerDown(const PointerEventData& d) override { seen.push_back(d.Delta); }
    void OnDrag(const PointerEventData& d) override { seen.push_back(d.Delta); }
  };
  auto* d = pad->AddComponent<Deltas>();
  // The previous position has to start at the press point; counted from the origin, the first
  // delta would be (300, 300).
  f.events.PointerDown(5, {300, 300});  // a new finger has moved nowhere yet
  f.events.PointerMove(5, {320, 310});
  // Gives (1, 0) against the last move; measured from the press it would be (21, 10).
  f.events.PointerMove(5, {321, 310});
  EXPECT_EQ(d->seen, (std::vector<Vector2>{{0, 0}, {20, 10}, {1, 0}}));
}
