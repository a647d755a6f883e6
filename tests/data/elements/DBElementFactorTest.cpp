/*
 * Checks the element factor model against two tables of the same name: pair lookups read the game
 * data, while the strongest and weakest searches and the writes work on the player file. The
 * fixture seeds the two with different pairs, so an answer taken from the wrong file shows up as a
 * wrong number. The run starts in the fixture's constructor, before a test touches the model.
 */
#include <gtest/gtest.h>

#include "data/campaign/CatalogueRun.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/elements/DBElementFactor.h"

namespace {

using catalogue_test::CatalogueRun;

// Game data: (3,7) strong, (7,3) weak, (4,5) twice. The player copy feeds the searches.
const char* kGameData =
    "INSERT INTO element_factor (elementid1, elementid2, factor) VALUES (3, 7, 1.25), (7, 3, 0.8),"
    " (4, 5, 1.1), (4, 5, 1.4);";
const char* kPlayer =
    "INSERT INTO element_factor (eleid, elementid1, elementid2, factor) VALUES (10, 3, 5, 1.5),"
    " (11, 3, 6, 2.0), (12, 3, 8, 1.0), (13, 3, 9, 0.5), (14, 2, 1, 0.9);";

class ElementFactorTest : public ::testing::Test {
 protected:
  ElementFactorTest() : run_(kGameData, kPlayer) { run_.Start(); }
  CatalogueRun run_;
};

TEST_F(ElementFactorTest, PairLookupIsOrderedWithNeutralDefaultAndLastRowWins) {
  struct Case {
    int attacker, defender;
    double factor;
  };
  for (const Case& c :
       {Case{3, 7, 1.25}, Case{7, 3, 0.8}, Case{4, 5, 1.4}, Case{3, 8, 1.0}, Case{0, 0, 1.0}}) {
    const auto model = DBElementFactor::Create(c.attacker, c.defender);
    EXPECT_DOUBLE_EQ(model.factor, c.factor) << c.attacker << "," << c.defender;
  }
  const auto none = DBElementFactor::Create(3, 8);
  EXPECT_EQ(none.eleid, 0);
  EXPECT_EQ(none.c1.value_or("?"), "");
  // Without a pair the factor is 0.0, unlike the neutral 1.0 of a pair that has no row.
  EXPECT_DOUBLE_EQ(DBElementFactor::Create().factor, 0.0);
}

TEST_F(ElementFactorTest, StrongAndWeakSearchesUseThePlayerCopyAndSkipNeutral) {
  const DBElementFactor model;
  // Rows 10 (1.5) and 11 (2.0) are above 1.0 and the larger wins; element 2 has only a 0.9 row, so
  // its strong search gives 0.
  EXPECT_EQ(model.IntstrongElementOfElement(3), 11);
  EXPECT_EQ(model.WeakElementOfElement(3), 13);
  EXPECT_EQ(model.IntstrongElementOfElement(2), 0);
  EXPECT_EQ(model.WeakElementOfElement(5), 0);
  // The listing looks every player row up in the game data: none of these pairs is there.
  const auto all = DBElementFactor::GetAllElementFactorsdatabase();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_DOUBLE_EQ(all[0].factor, 1.0);
}

TEST_F(ElementFactorTest, InsertReturnsNewKeyWithoutChangingTheModel) {
  DBElementFactor model = DBElementFactor::Create(3, 7);
  model.eleid = 7;
  const int key = model.InsertIntoDatabase();
  EXPECT_EQ(key, 15);
  EXPECT_EQ(model.eleid, 7);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM element_factor WHERE elementid2 = 7"), 1);
  // The insert left eleid at 7, so the new key is set by hand before the update; factor 3.0 then
  // beats the 2.0 of row 11.
  model.eleid = key;
  model.factor = 3.0;
  model.UpdateDatabase();
  EXPECT_EQ(model.IntstrongElementOfElement(3), 15);
  model.DeleteDatabase(key);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM element_factor"), 5);
}

}  // namespace
