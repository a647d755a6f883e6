// The store catalogue: every record parses into the product the shop and the purchase service
// expect, lookups by key and by store id, the caches, and what each product grants.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CoreRun.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace {

using CatalogueTest = shelltest::CoreRun;

// Store ids are this prefix plus a suffix from the record.
const std::string kApp = "com.deepfin.game";

// What one catalogue key should parse into. Amounts are "type,amount" pairs joined by semicolons,
// and creature is -1 where the product brings none. In these rows productType is 2 for noads and 1
// for the others.
struct Expected {
  const char* key;
  const char* idSuffix;
  const char* current;
  const char* original;
  int creature;
  int productType;
};

// A row per kind and every record with something particular about it.
const Expected kRows[] = {
    {"coins1", ".coins1.99", "1,300", "1,300", -1, 1},
    {"coins5", ".coins99.99", "1,30000", "1,30000", -1, 1},
    {"coins02", ".coins1.99", "1,1000", "1,1000", -1, 1},
    {"noads", ".noads2.99", "1,100", "1,100", -1, 2},
    {"pack2", ".pack4.99", "3,70;1,700;3,7000", "3,70;1,700;3,7000", 2375, 1},
    {"pack8", ".pack.a4.99", "3,90;1,900;3,9000", "3,90;1,900;3,9000", 2887, 1},
    {"pack1", ".pack99.99", "3,3000;1,30000;3,2808", "3,3000;1,30000;3,35000", 2844, 1},
    {"chest1", ".chest4.99", "3,95;1,950;3,0", "3,95;1,950;3,0", 2865, 1},
    {"chest6", ".chest.a4.99", "3,95;1,950;3,0", "3,95;1,950;3,0", 2829, 1},
    {"chest10", ".chest.a99.99", "3,3000;1,30000;3,0", "3,3000;1,30000;3,0", 2862, 1},
};

// The store id can't be worked out from the key: coins02 uses the suffix of coins1, and pack8 has
// an extra ".a" in its own. That is why the table spells out each suffix.
TEST_F(CatalogueTest, RecordsParseIntoTheirProducts) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.key);
    const auto unit = InAppUnit::LoadInAppForIdentifier(row.key);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->identifier, kApp + row.idSuffix);
    EXPECT_EQ(unit->amount_current, row.current);
    EXPECT_EQ(unit->amount_original, row.original);
    EXPECT_EQ(unit->in_app_product, row.creature);
    EXPECT_EQ(unit->product_type, row.productType);
    EXPECT_EQ(unit->price_local, "0");
    EXPECT_FALSE(unit->isPurchaseUnitByAds);
  }
  const auto coins1 = InAppUnit::LoadInAppForIdentifier("coins1");
  EXPECT_EQ(coins1->strDisplayName, "Sack of Coins");
  EXPECT_EQ(coins1->price_current, "1.99");
  EXPECT_EQ(coins1->sort_order, 60);
  EXPECT_FALSE(coins1->show_unit);
}

// There are 29 products but 28 store ids, so a store id alone does not identify a product. The
// list is built once per run and handed out by reference, which the address comparison checks.
TEST_F(CatalogueTest, WholeCatalogueInOrderWithOneSharedStoreId) {
  const auto& all = InAppUnit::GetAllInAppUnits();
  ASSERT_EQ(all.size(), 29u);
  EXPECT_EQ(all.front()->inAppName, "coins1");
  EXPECT_EQ(all.back()->inAppName, "chest10");
  EXPECT_EQ(&all, &InAppUnit::GetAllInAppUnits());
  std::set<std::string> ids;
  for (const auto& unit : all) ids.insert(unit->identifier);
  EXPECT_EQ(ids.size(), 28u);  // coins1 and coins02 share theirs
  // A lookup by store id takes the first product in catalogue order.
  EXPECT_EQ(InAppUnit::FindByIdentifier(kApp + ".coins1.99")->inAppName, "coins1");
  EXPECT_EQ(InAppUnit::FindByIdentifier(kApp + ".nothing"), nullptr);
}

// LoadInAppForIdentifier and CreateInAppUnitNormal share one cache, so they return the same object
// for a key. PopulateAllInappUnit keeps another, whose object is distinct but has the same
// contents. Code comparing products from both must compare fields, not pointers.
TEST_F(CatalogueTest, CachesKeepOneObjectPerKeyAndCache) {
  const auto first = InAppUnit::LoadInAppForIdentifier("chest3");
  EXPECT_EQ(InAppUnit::CreateInAppUnitNormal("chest3"), first);
  const auto second = InAppUnit::PopulateAllInappUnit("chest3");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->identifier, first->identifier);
  EXPECT_EQ(second->amount_current, first->amount_current);
  // The caches belong to the run.
  Restart();
  EXPECT_NE(InAppUnit::LoadInAppForIdentifier("chest3"), first);
}

// A single lookup of an unknown key gives null and a log line. A list drops such a key, so its
// result can be shorter than the request and positions need not match.
TEST_F(CatalogueTest, UnknownKeysGiveNoProductAndAreSkippedInLists) {
  shelltest::LogCapture log;
  EXPECT_EQ(InAppUnit::LoadInAppForIdentifier("bucks1"), nullptr);
  EXPECT_GE(log.Count("\"bucks1\" is not a catalogue key"), 1);
  const auto list = InAppUnit::LoadInAppForList("coins1,bucks1,coins2");
  ASSERT_EQ(list.size(), 2u);
}

// A list comes back whole in one direction or the other, never mixed. Forty calls give both orders
// the chance to turn up, and the set folds the repeats. The second argument limits the count: 1
// gives one product out of three.
TEST_F(CatalogueTest, ListsComeForwardOrBackward) {
  std::set<std::string> orders;
  for (int i = 0; i < 40; ++i) {
    std::string order;
    for (const auto& unit : InAppUnit::LoadInAppForList({"coins1", "coins2", "coins3"}, 3)) {
      order += unit->inAppName + " ";
    }
    orders.insert(order);
  }
  EXPECT_EQ(orders, (std::set<std::string>{"coins1 coins2 coins3 ", "coins3 coins2 coins1 "}));
  EXPECT_EQ(InAppUnit::LoadInAppForList({"coins1", "coins2", "coins3"}, 1).size(), 1u);
}

// For a pack, the first three numbers become pairs of types 3, 1 and 3, the fourth is skipped and
// the fifth gets type 4. A sixth number adds just a trailing semicolon. With other types a single
// number becomes one pair, though gems gives "1,100" for an input of 50.
TEST_F(CatalogueTest, TypedAmounts) {
  EXPECT_EQ(InAppUnit::GetAmountValue("1-2-3-4-5", "pack"), "3,1;1,2;3,3;4,5");
  EXPECT_EQ(InAppUnit::GetAmountValue("1-2-3-4-5-6", "pack"), "3,1;1,2;3,3;4,5;");
  EXPECT_EQ(InAppUnit::GetAmountValue("50", "bucks"), "3,50");
  EXPECT_EQ(InAppUnit::GetAmountValue("50", "foods"), "2,50");
  // Splitting drops empty pieces, so leading, doubled and trailing separators leave no blank
  // entries.
  EXPECT_EQ(InAppUnit::GetAmountValue("50", "gems"), "1,100");
  EXPECT_EQ(InAppUnit::ComponentsSeparatedByString(",a,,b,", ","),
            (std::vector<std::string>{"a", "b"}));
}

// The expected grant of one product. withBucks selects InAppGrant::WithBucks in place of
// InAppGrant::Of.
struct GrantRow {
  const char* key;
  bool withBucks;
  const char* resources;
  int creature;
  bool noAds;
};

// A grant holds less than the record lists. The record of pack2 is "3,70;1,700;3,7000", and its
// third pair is not granted. For chest1, "3,95;1,950;3,0" gives "1,950" by default, and the type 3
// pair comes in only with bucks. The noads record has "1,100", yet it grants no resources, just
// the flag.
TEST_F(CatalogueTest, EachProductGrantsWhatItSells) {
  const GrantRow rows[] = {
      {"coins2", false, "1,900", -1, false},
      {"coins02", false, "1,1000", -1, false},
      {"noads", false, "", -1, true},
      {"pack2", false, "3,70;1,700", 2375, false},
      {"pack1", false, "3,3000;1,30000", 2844, false},
      {"chest1", false, "1,950", 2865, false},
      {"chest1", true, "3,95;1,950", 2865, false},
      {"chest10", false, "1,30000", 2862, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.key) + (row.withBucks ? " with bucks" : ""));
    const auto unit = InAppUnit::LoadInAppForIdentifier(row.key);
    const auto grant = row.withBucks ? InAppGrant::WithBucks(*unit) : InAppGrant::Of(*unit);
    EXPECT_EQ(grant.inAppName, row.key);
    EXPECT_EQ(grant.resources, row.resources);
    EXPECT_EQ(grant.creatureId, row.creature);
    EXPECT_EQ(grant.noAds, row.noAds);
  }
}

}  // namespace
