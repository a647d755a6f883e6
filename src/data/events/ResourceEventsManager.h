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
  // coins as VIP points. Returns the record, its eventid the new key. The record and the points
  // are one transaction (inside the caller's when one is open); when a write fails this throws
  // SQLite::Exception and nothing is credited, so the caller rolls the purchase back.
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
