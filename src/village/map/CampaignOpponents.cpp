/*
 * Keeps the stored opponent fighters in step with one battle at a time. ForBattle reads the rows
 * of the asked battle and, when none match, looks the battle up, has Write replace the stored team
 * and reads once more. The result is empty when the battle is not found or its team could not be
 * written.
 */
#include "src/village/map/CampaignOpponents.h"

#include <spdlog/spdlog.h>

#include "src/core/TagManager.h"
#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/ProductData.h"

namespace village {

int CampaignOpponents::Write(const DBBattleInfo& battle) {
  const auto team = battle.OpponentTeam(TagManager::MaxFighterInTeam(1));
  int written = 0;
  try {
    db::Transaction tx(DatabaseManager::Player());
    DBMyFighter::DeleteOpponentDatabase();
    for (const auto& entry : team)
      if (ProductData::CreateOpponentFighterInDatabase(entry.productId, entry.level,
                                                       battle.battle_id))
        ++written;
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[village] opponents of battle {} not written: {}", battle.battle_id, e.what());
    // The count reached so far is dropped, because its rows were not committed.
    return 0;
  }
  return written;
}

std::vector<std::shared_ptr<ProductData>> CampaignOpponents::ForBattle(int battleId) {
  const auto matching = [battleId] {
    std::vector<std::shared_ptr<ProductData>> out;
    for (const auto& fighter : ProductData::GetOpponentFighterList(battleId))
      if (fighter->myFighter && fighter->myFighter->battleid == battleId) out.push_back(fighter);
    return out;
  };
  auto opponents = matching();
  if (!opponents.empty()) return opponents;
  const auto battle = DBBattleInfo::GetBattleFromBattleId(battleId);
  // A record with another id is not the battle asked for, so the stored rows stay untouched.
  if (battle->battle_id != battleId) return {};
  Write(*battle);
  return matching();
}

}  // namespace village
