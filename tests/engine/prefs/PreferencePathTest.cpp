/*
 * Checks where preferences are stored: an explicit path wins, then an absolute xdg directory, then
 * the home directory, and with none of them the result is empty.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PreferencePath.h"

using engine::PreferencePath;

// A relative xdg value is passed over just like an empty one.
TEST(PreferencePath, ResolvesInOrderOfPrecedence) {
  struct Case {
    const char *warden, *xdg, *home, *expected;
  } cases[] = {
      {"/custom/p.db", "/xdg", "/home/u", "/custom/p.db"},
      {"", "/xdg", "/home/u", "/xdg/warden/prefs.sqlite3"},
      {"", "relative/xdg", "/home/u", "/home/u/.local/share/warden/prefs.sqlite3"},
      {"", "", "/home/u", "/home/u/.local/share/warden/prefs.sqlite3"},
      {"", "", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreferencePath::Resolve(c.warden, c.xdg, c.home).string(), c.expected)
        << c.warden << "|" << c.xdg << "|" << c.home;
}
