// Reading and checking the menu's catalog file.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "game/menu/MenuCatalog.h"

namespace menutest {
namespace {

using Warden::MenuCatalog;

TEST(MenuCatalogTest, ShippedCatalogHasFourThemesOfFiveBriefings) {
  const auto catalog = MenuCatalog::Load(std::string(WARDEN_CONTENT_DIR) + "/" + MenuCatalog::DefaultPath);
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->themes.size(), 4u);
  for (const auto& theme : catalog->themes) EXPECT_EQ(theme.briefings.size(), 5u) << theme.name;
  EXPECT_GE(catalog->characters.size(), 1u);
}

// One faulty catalog. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores; the field is the path the error message has to give.
struct BadFile {
  const char* name;
  std::string text;
  const char* field;
};

// Joins the copies with a comma and a space and puts none at the end, as JSON demands: "a" three
// times gives "a, a, a". A count of zero gives an empty string.
std::string Repeat(const std::string& item, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ", " : "") + item;
  return out;
}

class MenuCatalogErrorTest : public ::testing::TestWithParam<BadFile> {};

const std::string kThemes =
    R"("themes": [{"name": "A", "briefings": ["1","2","3","4","5"]}, {"name": "B", "briefings": ["1","2","3","4","5"]},
                  {"name": "C", "briefings": ["1","2","3","4","5"]}, {"name": "D", "briefings": ["1","2","3","4","5"]}])";

TEST_P(MenuCatalogErrorTest, NamesTheFileAndTheField) {
  engine::LogCapture log;
  EXPECT_FALSE(MenuCatalog::Parse(GetParam().text, "catalog.json"));
  // Exactly one entry: parsing reports a single problem even when the text has several. The case
  // with four briefings also has three themes with none, yet only themes[0] is named.
  ASSERT_EQ(log.Entries().size(), 1u) << GetParam().name;
  EXPECT_TRUE(log.Entries()[0].message.starts_with("catalog.json:1:")) << log.Entries()[0].message;
  EXPECT_TRUE(log.Contains(std::string(": ") + GetParam().field + ": expected")) << log.Entries()[0].message;
}

// A missing member is reported under the same path as a wrong one, as both characters cases show:
// one has no list, the other has 101 entries, which is over the limit. Broken JSON has no field to
// name and is reported as (document). The last function turns the case name into the test's
// suffix, so a failure shows which text caused it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuCatalogErrorTest,
    ::testing::Values(
        BadFile{"NotJson", "{", "(document)"},
        BadFile{"NoCharacters", R"({"privacyPolicySite": "https://x.example", )" + kThemes + "}", "characters"},
        BadFile{"NegativePrice",
                R"({"characters": [{"name": "R", "price": -5}], "privacyPolicySite": "https://x.example", )" + kThemes +
                    "}",
                "characters[0].price"},
        BadFile{
            "FourBriefings",
            R"({"characters": [{"name": "R", "price": 0}], "privacyPolicySite": "https://x.example", "themes": [{"name": "A", "briefings": ["1","2","3","4"]}, {"name": "B", "briefings": []}, {"name": "C", "briefings": []}, {"name": "D", "briefings": []}]})",
            "themes[0].briefings"},
        BadFile{"TooManyCharacters",
                R"({"characters": [)" + Repeat(R"({"name": "R", "price": 0})", 101) +
                    R"(], "privacyPolicySite": "https://x.example", )" + kThemes + "}",
                "characters"},
        BadFile{
            "PlainHttpSite",
            R"({"characters": [{"name": "R", "price": 0}], "privacyPolicySite": "http://x.example", )" + kThemes + "}",
            "privacyPolicySite"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menutest
