/*
 * Checks the two JSON readers of the cross-promotion code: SelfAdsFeedReader, which turns a
 * server's answer into game records, and DeploymentSettings, which reads the settings file. The
 * feed reader is lenient about fields and strict about the document: a field of the wrong type is
 * logged and read as empty, while a broken or too deep document gives no result and fills error.
 * The settings reader gives no result for the wrong fields tried here and logs the problem with
 * file, line, column and field name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "game/ads/DeploymentSettings.h"
#include "game/ads/SelfAdsFeedReader.h"

using namespace Warden;

TEST(SelfAdsFeedReader, FillsRecordsByFieldName) {
  engine::LogCapture log;
  std::string error;
  auto parsed = SelfAdsFeedReader::Parse(R"({"response":"ok","extra":{"a":[1]},"games":[
      {"game_name":"Alpha","google_link":"https://a.test","logo_potrait":"https://a.test/l.png","score":3},
      {"game_name":7,"feature_landscape":null},
      "not a game"]})",
                                         error);
  ASSERT_TRUE(parsed.has_value()) << error;
  EXPECT_EQ(parsed->response, "ok");
  // An entry that is not an object still takes its place in the list, so the indexes of the others
  // match the answer.
  ASSERT_EQ(parsed->games.size(), 3u);
  EXPECT_EQ(parsed->games[0].game_name, "Alpha");
  EXPECT_EQ(parsed->games[0].google_link, "https://a.test");
  EXPECT_EQ(parsed->games[0].logo_potrait, "https://a.test/l.png");
  EXPECT_EQ(parsed->games[0].feature_potrait, "");
  EXPECT_EQ(parsed->games[1].game_name, "");
  EXPECT_EQ(log.Count("cross-promotion answer: games[1].game_name is not a string; read as empty"), 1);
  EXPECT_EQ(log.Count("cross-promotion answer: games[2] is not an object; read as empty"), 1);
  // A missing games field reads as an empty list, not as a refusal.
  EXPECT_TRUE(SelfAdsFeedReader::Parse("{}", error)->games.empty());
}

TEST(SelfAdsFeedReader, RefusesWhatIsNotOneShallowObject) {
  // The answer object itself is the first level.
  auto nested = [](int depth) {
    // Writes depth - 1 arrays inside the object, so depth counts the object too: nested(3) is
    // {"games":[[]]}.
    std::string text = R"({"games":)";
    for (int i = 1; i < depth; ++i) text += "[";
    for (int i = 1; i < depth; ++i) text += "]";
    return text + "}";
  };
  std::string error;
  EXPECT_TRUE(SelfAdsFeedReader::Parse(nested(SelfAdsFeedReader::MaxDepth), error).has_value()) << error;
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {nested(SelfAdsFeedReader::MaxDepth + 1),
       "cross-promotion answer:1:41: (document): expected valid JSON: arrays and objects nested at most 32 deep"},
      {"[]", "cross-promotion answer:1:1: (document): expected an object"},
      {"", "cross-promotion answer:1:1: (document): expected valid JSON: a value (the file ends here)"},
      {R"({"games":[)", "cross-promotion answer:1:11: (document): expected valid JSON: a value (the file ends here)"},
  };
  // In the first case 9 characters come before the brackets and the 32nd bracket is one level too
  // many: 9 + 32 gives column 41. The cut-off text has 10 characters, so its end is column 11.
  for (const Case& c : cases) {
    // Cleared because the string is shared by the cases and would keep an earlier message.
    error.clear();
    EXPECT_FALSE(SelfAdsFeedReader::Parse(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(DeploymentSettings, CommittedFileLoads) {
  engine::LogCapture log;
  auto settings = DeploymentSettings::Load(std::string(WARDEN_TEST_SOURCE_DIR) + "/" + DeploymentSettings::DefaultPath);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // rfind with position 0 looks at the start alone, so a result of 0 means the address begins with
  // the https scheme.
  EXPECT_EQ(settings->CrossPromotion.url.rfind("https://", 0), 0u);
  EXPECT_TRUE(settings->CrossPromotion.url.ends_with("/admin_dashboard/admin/api/get_android_games/"));
  EXPECT_FALSE(settings->CrossPromotion.currentgameID.empty());
  EXPECT_FALSE(settings->AdNetwork.AppKey.empty());
}

TEST(DeploymentSettings, ReadsEveryFieldAndKeepsDefaults) {
  auto settings = DeploymentSettings::Parse(R"({
      "crossPromotion": {"currentgameID": "G", "onlineStores": "amazonstore", "isLandscapeOrientation": false},
      "adNetwork": {"appKey": "k", "videosFill": false}})",
                                            "d.json");
  ASSERT_TRUE(settings.has_value());
  // The text names no url, index or bannerPlacementId, so these come from the defaults.
  EXPECT_EQ(settings->CrossPromotion.url, SelfAdsSettings::DefaultUrl);
  EXPECT_EQ(settings->CrossPromotion.currentgameID, "G");
  EXPECT_EQ(settings->CrossPromotion.onlineStores, store::amazonstore);
  EXPECT_FALSE(settings->CrossPromotion.isLandscapeOrientation);
  EXPECT_EQ(settings->CrossPromotion.index, 0);
  EXPECT_EQ(settings->AdNetwork.AppKey, "k");
  EXPECT_EQ(settings->AdNetwork.BannerPlacement, "DefaultBanner");
  EXPECT_FALSE(settings->AdNetwork.VideosFill);
}

TEST(DeploymentSettings, ProblemsNameTheFileTheFieldAndWhatWasExpected) {
  // A valid ad section for the texts built by cross, so the field under test is the one problem in
  // them.
  const std::string ad = R"("adNetwork": {"appKey": "k"})";
  // The text before fields is 20 characters long: a missing field is reported at column 20, the
  // section's opening brace, and a value after "url": and a space sits at 20 + 7 + 1 = 28.
  auto cross = [&](const std::string& fields) { return R"({"crossPromotion": {)" + fields + "}, " + ad + "}"; };
  const std::string good = R"("currentgameID": "G", "onlineStores": "googleplay", "isLandscapeOrientation": true)";
  struct Case {
    std::string text;
    const char* problem;
  } cases[] = {
      {"not json", "deployment.json:1:1: (document): expected valid JSON: a value"},
      {"{" + ad + "}", "deployment.json:1:1: crossPromotion: expected an object (the cross-promotion settings)"},
      {cross(R"("url": "ftp://x/", )" + good),
       "deployment.json:1:28: crossPromotion.url: expected an http or https address"},
      {cross(R"("onlineStores": "googleplay", "isLandscapeOrientation": true)"),
       "deployment.json:1:20: crossPromotion.currentgameID: expected a value (the field is missing)"},
      {cross(R"("currentgameID": "G", "onlineStores": "steam", "isLandscapeOrientation": true)"),
       "deployment.json:1:59: crossPromotion.onlineStores: expected a store name such as \"googleplay\" or "
       "\"amazonstore\""},
      {cross(R"("currentgameID": "G", "onlineStores": "googleplay", "isLandscapeOrientation": "yes")"),
       "deployment.json:1:99: crossPromotion.isLandscapeOrientation: expected true or false"},
      {cross(good + R"(, "index": -1)"),
       "deployment.json:1:114: crossPromotion.index: expected a whole number of 0 or more"},
      {R"({"crossPromotion": {)" + good + R"(}, "adNetwork": {"appKey": 3}})",
       "deployment.json:1:130: adNetwork.appKey: expected a string of at most 2000 bytes"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(DeploymentSettings::Parse(c.text, "deployment.json").has_value()) << c.text;
    // Counting exactly one also catches a problem that is reported twice.
    EXPECT_EQ(log.Count(c.problem), 1) << c.text << "\n" << (log.Entries().empty() ? "" : log.Entries()[0].message);
  }
  engine::LogCapture log;
  EXPECT_FALSE(DeploymentSettings::Load("/nonexistent/deployment.json").has_value());
  EXPECT_EQ(log.Count("/nonexistent/deployment.json: (file): expected a readable regular file of at most 1048576 "
                      "bytes (no such file)"),
            1);
}
