// The weapon table: the shipped file, what the catalogue makes of it, and bad files.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/core/LogCapture.h"
#include "game/weapons/WeaponTable.h"

namespace {

using Warden::WeaponTable;

TEST(WeaponTable, EveryCatalogueWeaponHasItsRowAndTheFirstGunIsWithinReachEarly) {
  engine::LogCapture log;
  const auto table = WeaponTable::Load(std::string(WARDEN_CONTENT_DIR) + "/" + WeaponTable::DefaultPath);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->weapons.size(), content::WeaponCatalog::Count + 0u);
  const auto& all = content::WeaponCatalog::All();
  for (int i = 0; i < content::WeaponCatalog::Count; ++i) {
    const Warden::WeaponFigures* row = table->Find(content::WeaponCatalog::Tag(i));
    ASSERT_NE(row, nullptr) << content::WeaponCatalog::Tag(i);
    EXPECT_EQ(all[static_cast<std::size_t>(i)].name, row->name);
    EXPECT_EQ(all[static_cast<std::size_t>(i)].magCapacity, row->magCapacity);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // The pistol is free and each gun costs more than the one before it in the shop.
  EXPECT_EQ(all[0].price, 0);
  for (std::size_t i = 2; i < all.size(); ++i) EXPECT_GT(all[i].price, all[i - 1].price) << all[i].tag;
  // The first city mission pays 550 coins when won with every shot a headshot (2 soldiers, 75 a
  // kill and 100 a headshot), and the first daily reward is 100: a new player buys a gun with
  // one of each, or with the first two missions.
  EXPECT_GT(all[1].price, 0);
  EXPECT_LE(all[1].price, 550 + 100);
}

struct BadTable {
  const char* name;
  std::string text;
  const char* problem;
};

// A good row of `tag`, with the text `from` replaced by `to`.
std::string Row(const std::string& tag, const std::string& from = {}, const std::string& to = {}) {
  std::string row = R"({"tag": ")" + tag + R"(", "name": "N", "price": 10, "magazine": 5, "reserve": 10,
      "secondsBetweenShots": 0.2, "damage": 20, "bulletSpeed": 150, "kick": {"min": 0.1, "max": 0.2, "side": 0.1},
      "shake": 1, "aimFieldOfView": 50, "firstPersonScope": false,
      "stats": {"damage": 0.5, "range": 0.5, "stability": 0.5, "clipSize": 0.5}})";
  if (!from.empty()) row.replace(row.find(from), from.size(), to);
  return row;
}

class WeaponTableErrorTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(WeaponTableErrorTest, NamesTheFileTheFieldAndWhatWasExpected) {
  engine::LogCapture log;
  EXPECT_FALSE(WeaponTable::Parse(GetParam().text, "weapons.json"));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Entries()[0].message.starts_with("weapons.json:")) << log.Entries()[0].message;
  EXPECT_TRUE(log.Contains(GetParam().problem)) << log.Entries()[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponTableErrorTest,
    ::testing::Values(
        BadTable{"NotJson", "{", "(document): expected valid JSON"},
        BadTable{"NoWeapons", "{}", "weapons: expected a value (the field is missing)"},
        BadTable{"EmptyList", R"({"weapons": []})", "weapons: expected an array of 1 to 100 weapons"},
        BadTable{"SameTagTwice", R"({"weapons": [)" + Row("A") + ", " + Row("A") + "]}",
                 "weapons[1].tag: expected a tag no other weapon has"},
        BadTable{"NegativePrice", R"({"weapons": [)" + Row("A", R"("price": 10)", R"("price": -1)") + "]}",
                 "weapons[0].price: expected a whole number of coins from 0 to 10000000"},
        BadTable{"EmptyMagazine", R"({"weapons": [)" + Row("A", R"("magazine": 5)", R"("magazine": 0)") + "]}",
                 "weapons[0].magazine: expected a whole number from 1 to 1000"},
        BadTable{"KickBelowItsMinimum", R"({"weapons": [)" + Row("A", R"("min": 0.1)", R"("min": 0.5)") + "]}",
                 "weapons[0].kick.max: expected a number from the kick's min to 90"},
        BadTable{"BarAboveFull", R"({"weapons": [)" + Row("A", R"({"damage": 0.5)", R"({"damage": 1.5)") + "]}",
                 "weapons[0].stats.damage: expected a number from 0 to 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
