/*
 * Checks the order and timing of the four show and hide hooks on a panel that writes each one to
 * the fixture's journal. Show and Hide run their start hook at once and their finish hook after
 * showTime or hideTime, and a later opposite call cancels the pending finish. Take returns the
 * journal and empties it, so a check sees only what happened since the last Take.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "game/core/CanvasElement.h"

using coretest::CanvasFixture;
using Journal = std::vector<std::string>;

namespace {

struct Panel : Corvid::CanvasElement {
  std::vector<std::string>* journal;
  explicit Panel(std::vector<std::string>* j) : journal(j) {}
  void OnStartShowing() override { journal->push_back("StartShowing"); }
  void OnFinishShowing() override { journal->push_back("FinishShowing"); }
  void OnStartHiding() override { journal->push_back("StartHiding"); }
  void OnFinishHiding() override { journal->push_back("FinishHiding"); }
};

struct PanelFixture : CanvasFixture {
  // The base class is built first, so journal already exists when its address is handed to the
  // panel.
  Panel* panel = Ui("panel", {0, 0, 100, 100})->AddComponent<Panel>(&journal);
  bool Active() const { return panel->gameObject()->ActiveSelf(); }
};

}  // namespace

TEST(CanvasElement, ShowTimeZeroFinishesShowingOneFrameLater) {
  PanelFixture f;
  f.panel->gameObject()->SetActive(false);
  f.DuringFrame([&] { f.panel->Show(); });
  EXPECT_TRUE(f.Active());
  EXPECT_EQ(f.Take(), (Journal{"StartShowing"})) << "not within the frame of Show";
  f.Frames(1);
  EXPECT_EQ(f.Take(), (Journal{"FinishShowing"}));
  f.Frames(3);
  EXPECT_TRUE(f.Take().empty());
}

TEST(CanvasElement, ShowDuringHidingCancelsTheHide) {
  PanelFixture f;
  f.panel->hideTime = 1;
  f.panel->InstantShow();
  f.Take();
  f.DuringFrame([&] { f.panel->Hide(); }, 0.1f);
  f.Frames(3, 0.1f);
  f.DuringFrame([&] { f.panel->Show(); }, 0.1f);
  // Three seconds pass, far beyond the 1 s hide, so a hide that was still pending would have left
  // FinishHiding in the journal and the panel inactive.
  f.Frames(30, 0.1f);
  EXPECT_TRUE(f.Active());
  EXPECT_EQ(f.Take(), (Journal{"StartHiding", "StartShowing", "FinishShowing"}));
}

TEST(CanvasElement, HideDuringShowingSkipsFinishShowingAndCountsRealTime) {
  PanelFixture f;
  f.panel->showTime = 0.5f;
  f.panel->hideTime = 0.3f;
  f.engine.GetTime().SetTimeScale(0);  // paused: the delays still run
  f.panel->gameObject()->SetActive(false);
  f.DuringFrame([&] { f.panel->Show(); }, 0.1f);
  f.Frames(2, 0.1f);
  // Hide arrives well before the 0.5 s show is over, so its FinishShowing must not turn up later.
  f.DuringFrame([&] { f.panel->Hide(); }, 0.1f);
  f.Frames(2, 0.1f);
  EXPECT_TRUE(f.Active()) << "0.2 s of a 0.3 s hide";
  f.Frames(10, 0.1f);
  EXPECT_FALSE(f.Active());
  EXPECT_EQ(f.Take(), (Journal{"StartShowing", "StartHiding", "FinishHiding"}));
}

TEST(CanvasElement, InstantFormsRunBothHooksAndHidingAnInactiveElementDoesNothing) {
  PanelFixture f;
  f.panel->InstantHide();
  EXPECT_FALSE(f.Active());
  f.panel->Hide();
  f.panel->InstantHide();
  f.Frames(3);
  EXPECT_EQ(f.Take(), (Journal{"StartHiding", "FinishHiding"})) << "only the first hide, while active";
  f.panel->InstantShow();
  EXPECT_TRUE(f.Active());
  // The journal is not taken after InstantShow, so the check below holds two entries from that
  // call and two from this one.
  f.DuringFrame([&] { f.panel->Show(); });
  f.Frames(1);
  EXPECT_EQ(f.Take(), (Journal{"StartShowing", "FinishShowing", "StartShowing", "FinishShowing"}))
      << "showing a shown element starts showing again";
}
