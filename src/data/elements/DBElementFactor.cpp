/*
 * Looks up how strongly one element acts on another, and searches, lists and edits the rows behind
 * it. A pair lookup fills the model with defaults and lets matching game-data rows overwrite them,
 * while the searches scan player-file rows through LastPlayerRowOf. The listing joins both paths:
 * player rows supply the pairs, and each pair then goes through the lookup.
 */
#include "src/data/elements/DBElementFactor.h"

#include <fmt/format.h>

#include <string>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/db/Select.h"
#include "src/data/db/Table.h"
#include "src/data/elements/element_factor.h"
#include "src/core/Log.h"

namespace {

// The eleid of the last player-file row of element pk whose factor passes the test; 0 for none.
template <class Test>
int LastPlayerRowOf(int pk, Test test) {
  int result = 0;
  db::Select<element_factor>()
      .Where(&element_factor::elementid1, pk)
      .ForEach(DatabaseManager::Player(), [&](const element_factor& row) {
        // Each match overwrites the one before. With rows (eleid 3, factor 1.5), (7, 0.5) and (9,
        // 2.0), the strong search ends with 9 and the weak one with 7.
        if (test(row.factor)) result = row.eleid;
      });
  return result;
}

}  // namespace

DBElementFactor DBElementFactor::Create() {
  return DBElementFactor{};
}

DBElementFactor DBElementFactor::Create(int pk1, int pk2) {
  DBElementFactor model;
  // Must come before Init: a pair without a row then keeps the neutral factor 1.0 instead of the
  // 0.0 of a new model.
  model.SetDefalutValue();
  model.Init(pk1, pk2);
  return model;
}

bool DBElementFactor::Init(int pk1, int pk2) {
  // Both ids are bound values; rows come in storage order, so the last of a repeated pair wins.
  db::ReadInto(DatabaseManager::GameData(),
               db::Select<element_factor>()
                   .Where(&element_factor::elementid1, pk1)
                   .Where(&element_factor::elementid2, pk2),
               *this);
  // True even when no row matched; after Create(pk1, pk2) an eleid still at 0 shows that case.
  return true;
}

void DBElementFactor::SetDefalutValue() {
  eleid = 0;
  elementid1 = 0;
  elementid2 = 0;
  factor = 1.0;
  c1 = c2 = c3 = c4 = c5 = std::string();
}

// The result is a row key, not the id of the other element. A factor of exactly 1.0 passes neither
// this test nor the weak one.
int DBElementFactor::IntstrongElementOfElement(int pk) const {
  return LastPlayerRowOf(pk, [](double f) { return f > 1.0; });
}

int DBElementFactor::WeakElementOfElement(int pk) const {
  return LastPlayerRowOf(pk, [](double f) { return f < 1.0; });
}

std::vector<DBElementFactor> DBElementFactor::GetAllElementFactorsdatabase() {
  std::vector<DBElementFactor> out;
  // Only the two element ids are taken from the player row; eleid, factor and texts come from the
  // game data, and a pair not found there yields a model with ids 0 and factor 1.0.
  for (const auto& row : db::Table<element_factor>::All(DatabaseManager::Player()))
    out.push_back(Create(row.elementid1, row.elementid2));
  return out;
}

int DBElementFactor::InsertIntoDatabase() const {
  return db::InsertModel<element_factor>(DatabaseManager::Player(), *this);
}

void DBElementFactor::UpdateDatabase() const {
  db::UpdateModel<element_factor>(DatabaseManager::Player(), *this);
}

// Here pk is the row key eleid, unlike in the two searches, where it is an element id.
void DBElementFactor::DeleteDatabase(int pk) const {
  db::Table<element_factor>::Delete(DatabaseManager::Player(), pk);
}

void DBElementFactor::Show() const {
  Log::L("--------------------");
  Log::L("eleid " + std::to_string(eleid));
  Log::L("elementid1 " + std::to_string(elementid1));
  Log::L("elementid2 " + std::to_string(elementid2));
  Log::L(fmt::format("factor {}", factor));
  const db::Text* texts[] = {&c1, &c2, &c3, &c4, &c5};
  for (int i = 0; i < 5; ++i) Log::L(fmt::format("c{} {}", i + 1, texts[i]->value_or("")));
}
