#pragma once

#include <memory>
#include <string>

#include "src/data/events/InAppPurchase.h"

class DBUserEvents;

// Writes the purchase record of every completed in-app purchase and credits the VIP points the
// purchase earns. The one instance lives in the current process.
class ResourceEventsManager {
 public:
  static ResourceEventsManager& SharedManager();

  // Records the purchase of the catalogue entry at the given purchase position and credits its
  // coins as VIP points. Returns the record; its eventid is the new key, or 0 when the row could
  // not be written (logged; the VIP points are credited all the same, since the purchase itself
  // succeeded). The points are added to the player file's VIP total in the caller's transaction;
  // when that write fails this throws SQLite::Exception, so the caller rolls the purchase back.
  std::shared_ptr<DBUserEvents> CreateAndGetEventForInapp(const InAppPurchase& inappInfo,
                                                          const std::string& purchasePosition);
  // The same for the store's catalogue entry type (InAppUnit).
  template <class Unit>
  std::shared_ptr<DBUserEvents> CreateAndGetEventForInapp(const Unit& inappInfo,
                                                          const std::string& purchasePosition) {
    return CreateAndGetEventForInapp(InAppPurchase::From(inappInfo), purchasePosition);
  }

 private:
  static std::shared_ptr<DBUserEvents> BuildRecord(const InAppPurchase& inappInfo,
                                                   const std::string& purchasePosition);
};
