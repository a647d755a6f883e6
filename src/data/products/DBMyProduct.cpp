/*
 * Loads, stores and prices one owned creature. Inserts and updates first turn the model into a
 * my_product row and hand that to the generic table code; a read copies the matching row back into
 * the model. The level-up prices are texts built on first use and shared by the whole process.
 */
#include "src/data/products/DBMyProduct.h"

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/RowLog.h"
#include "src/data/products/my_product.h"

namespace {

// Food for each current level, so the index is my_level: an egg at level 0 needs none and level 7
// needs 50.
constexpr std::array<int, 100> kFood = {
    0,     20,    25,     30,     35,     40,     45,     50,     55,    60,    72,    122,   137,
    151,   166,   180,    259,    278,    298,    317,    336,    576,   648,   720,   792,   864,
    1248,  1344,  1440,   1536,   1632,   2160,   2280,   2400,   2520,  2640,  3312,  3456,  3600,
    3744,  3888,  4704,   4872,   5040,   5208,   5376,   6336,   6528,  6720,  6912,  7296,  8640,
    9072,  10560, 11040,  11520,  12000,  12480,  14256,  14784,  15312, 16104, 16896, 19296, 20160,
    21024, 23712, 24648,  27552,  28560,  29568,  30912,  32256,  36000, 37440, 38880, 40320, 41760,
    46080, 47616, 49152,  54264,  56304,  61776,  63936,  66096,  72048, 74328, 80640, 83040, 85440,
    92736, 95760, 104000, 107000, 110000, 119000, 122000, 131000, 134000};

// The answer for my_level 100 and up, and also for a negative level.
constexpr const char* kBeyondTable = "2,134000;1,186000";

int CoinsForLevel(int level) {
  if (level == 0) return 0;
  if (level <= 5) return 5;
  if (level <= 10) return 7;
  if (level <= 29) return 10;
  if (level <= 49) return 15;
  return 20;
}

// Joins food and coins as id,amount pairs: level 7 gives "2,50;1,7" and level 30 gives
// "2,1632;1,15".
std::array<std::string, 100> BuildPrices() {
  std::array<std::string, 100> prices;
  for (int level = 0; level < 100; ++level) {
    prices[level] =
        "2," + std::to_string(kFood[level]) + ";1," + std::to_string(CoinsForLevel(level));
  }
  return prices;
}

}  // namespace

const std::array<std::string, 100>& DBMyProduct::updatePrice() {
  static const std::array<std::string, 100> prices = BuildPrices();  // constant table, built once
  return prices;
}

std::string DBMyProduct::getUpdatePrice() const {
  if (my_level >= 0 && my_level < 100) return updatePrice()[my_level];
  return kBeyondTable;
}

std::shared_ptr<DBMyProduct> DBMyProduct::Create() {
  auto model = std::make_shared<DBMyProduct>();
  model->Init();
  return model;
}

std::shared_ptr<DBMyProduct> DBMyProduct::Create(int primaryKey) {
  auto model = std::make_shared<DBMyProduct>();
  model->Init(primaryKey);
  return model;
}

bool DBMyProduct::Init() {
  db::SetDefaults(*this);
  return true;
}

bool DBMyProduct::Init(int primaryKey) {
  // Fills the model only if a row matches; the true returned below does not tell whether one was
  // found.
  db::Select<my_product>()
      .Where(&my_product::my_productid, primaryKey)
      .ForEach(DatabaseManager::Player(), [&](const my_product& row) { row.GetMyProduct(*this); });
  return true;
}

void DBMyProduct::InsertIntoDatabase() {
  auto row = my_product::Create(*this);
  // The key assigned by the insert has to come back into the model, because the fighter row
  // written next is linked by it.
  my_productid = db::Table<my_product>::Insert(DatabaseManager::Player(), row);
}

void DBMyProduct::UpdateDatabase() {
  db::Table<my_product>::Update(DatabaseManager::Player(), my_product::Create(*this));
}

void DBMyProduct::DeleteDatabase(int primaryKey) {
  db::Table<my_product>::Delete(DatabaseManager::Player(), primaryKey);
}

void DBMyProduct::DeleteAllDatabase() {
  db::Table<my_product>::DeleteAll(DatabaseManager::Player());
}

void DBMyProduct::showDBMyProduct() const {
  db::LogModel<my_product>(*this, {{"c1", "slot_info"}});
}
