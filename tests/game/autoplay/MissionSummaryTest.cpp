/*
 * Checks the exact report lines and the exit status of one won and one lost mission.
 */
#include "game/autoplay/MissionSummary.h"

#include <gtest/gtest.h>

TEST(MissionSummary, LineAndExitStatusPerOutcome) {
  // Times print with one decimal: 42.46 becomes 42.5 and 107.54 becomes 107.5.
  Warden::MissionSummary won{"city", 1, true, 42.46, 4, 2, 500, 107.54, 65};
  EXPECT_EQ(won.Line(), "mission city level 1: completed in 42.5 s, kills 4, headshots 2, coins +500");
  EXPECT_EQ(won.MarginLine(), "margin: 107.5 s left, health 65");
  EXPECT_EQ(won.ExitStatus(), 0);
  Warden::MissionSummary lost{"snow", 5, false, 270, 0, 0, 0};
  EXPECT_EQ(lost.Line(), "mission snow level 5: lost in 270.0 s, kills 0, headshots 0, coins +0");
  EXPECT_EQ(lost.ExitStatus(), 1);
}
