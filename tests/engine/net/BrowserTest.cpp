/*
 * Covers opening web addresses and starting the program that does it. Browser tests swap in a
 * launcher that records its arguments, so no browser starts and a failure can be staged; the
 * ProcessLauncher test starts a real process. The launcher is shared by the whole process, so it
 * has to be put back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/net/Browser.h"
#include "engine/net/ProcessLauncher.h"

using namespace engine;

namespace {

// Records what would have been started instead of opening a browser.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty `_failure` means success; otherwise its text becomes the launcher's error. The
    // lambda holds `this`, so it must be replaced before the fixture is destroyed, as TearDown
    // does.
    _previous = Browser::SetLauncher([this](const std::vector<std::string>& argv, std::string& error) {
      _launches.push_back(argv);
      error = _failure;
      return _failure.empty();
    });
  }
  void TearDown() override { Browser::SetLauncher(_previous); }

  std::vector<std::vector<std::string>> _launches;
  std::string _failure;
  Browser::Launcher _previous;
};

}  // namespace

TEST_F(BrowserTest, PassesTheAddressAsOneArgumentToXdgOpen) {
  // Shell metacharacters must reach xdg-open untouched, as part of the one argument.
  const std::string url = "https://example.com/game/feature/play-store?a=1&b=$(id);x='y'";
  EXPECT_TRUE(Browser::Open(url));
  ASSERT_EQ(_launches.size(), 1u);
  EXPECT_EQ(_launches[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(BrowserTest, RefusedAddressesStartNothing) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(document.cookie)", "", "-https://example.com"}) {
    LogCapture log;
    EXPECT_FALSE(Browser::Open(url)) << url;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << url;
    EXPECT_TRUE(log.Contains(std::string("\"") + url + "\"")) << url;
  }
  EXPECT_TRUE(_launches.empty());
}

TEST_F(BrowserTest, LauncherFailureIsLogged) {
  _failure = "could not start xdg-open: No such file or directory";
  LogCapture log;
  EXPECT_FALSE(Browser::Open("https://example.com/Privacy-Policy.html"));
  EXPECT_EQ(log.Count("browser not opened for https://example.com/Privacy-Policy.html: " + _failure), 1);
}

TEST(ProcessLauncher, StartsProgramsFromPathAndReportsMissingOnes) {
  std::string error;
  // `true` is found through PATH, ignores its arguments and exits with success.
  EXPECT_TRUE(ProcessLauncher::Spawn({"true", "ignored argument"}, error)) << error;

  EXPECT_FALSE(ProcessLauncher::Spawn({"warden-no-such-program"}, error));
  EXPECT_EQ(error, "could not start warden-no-such-program: No such file or directory");

  // With no program name there is nothing to start, and this must give an error instead of reading
  // a first element that is not there.
  EXPECT_FALSE(ProcessLauncher::Spawn({}, error));
  EXPECT_EQ(error, "no program to start");
}
