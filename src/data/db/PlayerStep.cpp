#include "src/data/db/PlayerStep.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/StorageFaults.h"
#include "src/data/db/Transaction.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"

namespace db {

namespace {

bool FaultRaised() {
  return StorageFaults::Current().raised();
}

// The wallet and the creature lists may have run ahead of the rows that were rolled back.
void ReadBack() {
  try {
    ResourcesData::sharedManager().LoadData();
    ProductData::ReloadProductData();
  } catch (const std::exception& e) {
    spdlog::error("[db] the wallet and creatures could not be read again: {}", e.what());
  }
}

}  // namespace

bool PlayerStep::Run(const std::string& what, const std::function<bool()>& step) {
  // The home scene's load opens the databases first (it may copy new game data); a step before it
  // has only preferences to write, on their own file.
  if (!DatabaseManager::Exists()) return step();
  try {
    Transaction tx(DatabaseManager::Player());
    const bool done = step();
    if (!FaultRaised()) {
      if (!done) return false;  // declined: rolled back, nothing was paid
      tx.Commit();
      return true;
    }
    spdlog::error("[db] {} the player's files: nothing of it is kept", what);
  } catch (const SQLite::Exception& e) {
    if (FaultRaised())
      spdlog::error("[db] {} the player's files: nothing of it is kept ({})", what, e.what());
    else
      StorageFaults::Raise(what, StorageFaults::PlayerFile(), e);
  } catch (const std::exception& e) {
    spdlog::error("[db] {} the player's files: {}", what, e.what());
  }
  ReadBack();
  return false;
}

}  // namespace db
