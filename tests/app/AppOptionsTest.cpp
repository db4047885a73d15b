/*
 * Checks the command line parser by handing ParseOptions lists of arguments, without a program
 * name, and reading back its options and error text. One test passes a full, valid line and
 * expects the values to arrive; the other runs a table of bad lines, each paired with a piece of
 * the message it must produce.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

using warden::app::ParseOptions;

TEST(AppOptions, ParsesEveryFlag) {
  auto r = ParseOptions({"--headless", "--frames", "12", "--scene", "desert", "--level", "3", "--autoplay", "--prefs",
                         "/tmp/p.sqlite3", "--offline", "--touch", "--gles", "--seed", "42", "--skill", "human",
                         "--safe-area", "90,0,0,21"});
  // An error ends the test here, as the option values below would then mean little.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 12);
  // Scenes count from 0 in the order the error message lists them: menu 0, city 1, desert 2.
  EXPECT_EQ(r.options.SceneIndex(), 2);
  EXPECT_EQ(r.options.level, 3);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.prefs, "/tmp/p.sqlite3");
  EXPECT_TRUE(r.options.offline);
  EXPECT_TRUE(r.options.touch);
  EXPECT_TRUE(r.options.gles);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.skill, "human");
  // The order is left, top, right, bottom, so 90 is the left inset and 21 the bottom one.
  EXPECT_EQ(r.options.safeArea, (std::array<int, 4>{90, 0, 0, 21}));
  EXPECT_EQ(ParseOptions({"--autoplay"}).options.skill, "expert") << "the bot knows everything unless told";
}

TEST(AppOptions, BadInputNamesWhatWasWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // Some neighbouring cases differ on purpose: "-3" is taken as a value and refused for its range,
  // while "--offline" after --prefs counts as a missing value. 99999999999 is too big for 32 bits.
  const Case cases[] = {
      {{"--fly"}, "unknown flag '--fly'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames expects a whole number of frames of at least 1, not '-3'"},
      {{"--frames", "10x"}, "not '10x'"},
      {{"--scene", "moon"},
       "--scene expects menu, city, desert, dockyard, snow, characters, weapons or vehicles, not 'moon'"},
      {{"--scene", "city", "--level", "6"}, "--level expects a mission number from 1 to 5, not '6'"},
      {{"--level", "2"}, "--level needs a map scene"},
      {{"--scene", "menu", "--level", "2"}, "--level needs a map scene"},
      {{"--scene", "weapons", "--level", "2"}, "--level needs a map scene"},
      {{"--seed", "99999999999"}, "--seed expects"},
      {{"--prefs", "--offline"}, "--prefs needs a value"},
      {{"--prefs", ""}, "--prefs expects the name of a file, not ''"},
      {{"--skill", "pro"}, "--skill expects expert or human, not 'pro'"},
      {{"--safe-area", "90,0,0"}, "--safe-area expects LEFT,TOP,RIGHT,BOTTOM: four whole numbers of pixels"},
      {{"--safe-area", "90,0,0,0,5"}, "not '90,0,0,0,5'"},
      {{"--safe-area", "-1,0,0,0"}, "not '-1,0,0,0'"},
      {{"--safe-area", "a,b,c,d"}, "not 'a,b,c,d'"},
      {{"--safe-area", "90,,0,0"}, "not '90,,0,0'"},
      {{"--safe-area"}, "--safe-area needs a value"},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions(c.args);
    // A substring is enough, so a case may quote just the part of the message that matters to it.
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << "got: " << r.error;
  }
}
