#pragma once

#include <memory>
#include <vector>

class DBBattleInfo;
class ProductData;

namespace village {

// The opponent fighter rows (ownership 2) of the battle about to be fought.
class CampaignOpponents {
 public:
  // Replaces every opponent row by the team of `battle`: its first entries, at most a full team,
  // each "productId,level" entry one row (other entries are skipped). One transaction: a failure
  // leaves the old rows. Returns the number of rows written.
  static int Write(const DBBattleInfo& battle);
  // The opponent rows of battle `battleId`; when there are none (never written, or those of
  // another battle) the battle's team is written first.
  static std::vector<std::shared_ptr<ProductData>> ForBattle(int battleId);
};

}  // namespace village
