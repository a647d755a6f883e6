/*
 * Loads the fighter_evolve table into a shared cache on first use and finds rows there by tier and
 * rarity. A failed lookup yields a blank model, so callers can read its fields without a null
 * check.
 */
#include "src/data/growth/DBFighterEvolve.h"

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/growth/fighter_evolve.h"

DBFighterEvolve::List& DBFighterEvolve::GetAllFighterEvolve() {
  auto& list = db::Catalogue<DBFighterEvolve>::Items();
  if (!list.empty()) return list;
  db::Select<fighter_evolve>().ForEach(DatabaseManager::GameData(), [&](const fighter_evolve& row) {
    auto model = std::make_shared<DBFighterEvolve>();
    db::RowToModel(row, *model);
    list.push_back(std::move(model));
  });
  return list;
}

std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create(int _tier, int _rarity) {
  std::shared_ptr<DBFighterEvolve> result;
  for (const auto& item : GetAllFighterEvolve()) {
    // There is no early exit, so a later duplicate replaces an earlier one.
    if (item->tier == _tier && item->rarity == _rarity) result = item;
  }
  return result ? result : Create();
}

std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create() {
  return std::make_shared<DBFighterEvolve>();
}

// The key is ignored; no row is looked up.
std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create(int) {
  return Create();
}
