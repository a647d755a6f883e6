#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tovrik {

// The pending-reward list: purchases the store delivered whose goods have not been granted yet, in
// the order they arrived, one entry per purchase (an id can be listed more than once). Kept by the
// purchase record (PurchaseLedger) and mirrored under the preference "RewardPendingProductIDs".
class IAPPendingRewardStatus {
 public:
  static bool IsRewardPending();
  static bool IsRewardPendingForProductID(const std::string& productD);
  static std::vector<std::string> GetRewardPendingProductIds();
  // Lists a purchase that came without a store transaction id (it gets a local one).
  static void SaveRewardPendingProductId(const std::string& productD);
  // Takes the first entry of the id off the list: for a caller that has just granted the goods
  // itself. Call it inside the caller's db::Transaction of the player file so that the grant and
  // the removal are one step; or use GrantAndDelete.
  static void DeleteRewardPendingProductId(const std::string& productD);
  static void DeleteAllRewardPendingProductIds();
  // Runs `grant` and takes the first entry of the id off the list in one transaction of the player
  // file. False, with nothing granted and nothing removed, when the id is not pending or `grant`
  // returns false.
  static bool GrantAndDeleteRewardPendingProductId(const std::string& productD,
                                                   const std::function<bool()>& grant);
};

}  // namespace Tovrik
