// A store that stops taking writes in the middle of play: the player is told once, on screen, and
// the balance goes on counting in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/prefabs/panels/SaveFailureCanvas.h"
#include "engine/ads/AdBanner.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SaveFailureNotice.h"
#include "tests/support/FrameSteps.h"

namespace fs = std::filesystem;

TEST(SaveFailureNotice, AStoreRefusingWritesIsShownOnceAndTheBalanceStaysRight) {
  // The process id keeps test runs going on side by side out of each other's file; the remove
  // clears one left behind under a reused id.
  const fs::path file = fs::temp_directory_path() / ("warden-notice-" + std::to_string(getpid()) + ".sqlite3");
  fs::remove(file);
  // Written before the trigger exists, so 2000 reaches the file and the later payout has a row to
  // update.
  engine::PreferenceStore::Open(file)->SetInt("totalCoins", 2000);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // A trigger is part of the database file, so it outlives this connection and fails updates made
  // through the store opened below, with this text as the error.
  sqlite3_exec(db,
               "CREATE TRIGGER full BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::Open(file));
  {
    // The engine lives in an inner scope so that it is gone before the previous store is put back.
    engine::Engine e;
    auto* notice = content::SaveFailureCanvas::Place(e)->GetComponent<Warden::SaveFailureNotice>();
    e.Frame(1 / 60.f);
    EXPECT_FALSE(notice->panel->ActiveSelf()) << "nothing to say while saving works";

    EXPECT_EQ(Warden::CoinBalance::Add(1125), 3125);  // a mission's payout
    e.Frame(1 / 60.f);
    EXPECT_TRUE(notice->panel->ActiveSelf());
    EXPECT_EQ(notice->label->GetText(), Warden::SaveFailureNotice::Message("database or disk is full"));
    // 3125 + 1125: the sum builds on the balance in memory. Starting again from the file's 2000
    // would give 3125 a second time.
    EXPECT_EQ(Warden::CoinBalance::Add(1125), 4250);
    engine::test::StepSeconds(e, 7, 1 / 60.f);
    EXPECT_FALSE(notice->panel->ActiveSelf()) << "gone after its time, and not shown again";
    EXPECT_EQ(Warden::CoinBalance::Read(), 4250);
  }
  engine::PreferenceStore::SetCurrent(std::move(previous));
  // A newly opened store reads what is on disk, where neither payout arrived.
  EXPECT_EQ(engine::PreferenceStore::Open(file)->GetInt("totalCoins"), 2000) << "the file keeps its last good state";
  fs::remove(file);
}

// The banner sits over every canvas; a notice under it could not be read.
TEST(SaveFailureNotice, LiesClearOfTheAdBannerAtEveryScreenShape) {
  engine::Engine e;
  engine::GameObject* canvasObject = content::SaveFailureCanvas::Place(e);
  auto* notice = canvasObject->GetComponent<Warden::SaveFailureNotice>();
  auto* canvas = canvasObject->GetComponent<engine::Canvas>();
  engine::AdBanner banner;
  for (engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{1024, 768}, engine::Vector2{2340, 1080},
                                 engine::Vector2{640, 360}}) {
    e.GetService<engine::UIScreen>().SetSize(screen);
    // No frame runs in this test, so the layout is brought up to date by hand before the rectangle
    // is read.
    canvas->UpdateLayout();
    const engine::Rect units = notice->panel->rectTransform()->CanvasRect();
    // Screen y grows upwards: the panel's upper edge is y + height, and it must stay below the
    // banner's lower edge, ad.y.
    const float top = canvas->CanvasToScreen({0, units.y + units.height}).y;
    const engine::Rect ad = banner.ScreenRect(screen);
    EXPECT_LT(top, ad.y) << screen.x << "x" << screen.y;
    EXPECT_GT(canvas->CanvasToScreen({0, units.y}).y, 0) << screen.x << "x" << screen.y;
  }
}
