#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/db/Signal.h"
#include "src/data/resources/DBResourceInfo.h"

// The wallet: the player's coins, food, bucks and evolution material (the resources rows of the
// player file), loaded once per run and written through on every change. A change of several rows
// is one transaction; the amounts in memory change only once the rows are on disk. The one wallet
// lives in the current process.
class ResourcesData {
 public:
  static ResourcesData& sharedManager();
  bool Init();
  // Reads every resources row (storage order) into allResourceInfo.
  void LoadData();

  int AmountOfResources(int resid) const;
  // The wallet's model of that id, or a model of zeros that the wallet does not keep.
  std::shared_ptr<DBResourceInfo> GetResourceInfo(int resid) const;
  // Sets the amount of every model with that id; true when the rows were written. Raises no
  // resource-updated event: it refreshes the home hub's counters (WalletHooks) instead.
  bool UpdateResource(int resid, int amount);
  // Grants (or, with a negative amount, takes) one resource; true when the rows were written.
  bool AddResource(int resid, int amount, bool willUpdateData);
  // Grants every entry of a resource list (experience entries skipped); nothing when it is
  // unreadable.
  bool AddResource(const std::string& strResourceValue);
  bool AddResourceDouble(const std::string& strResourceValue);
  // Charges a price. Refuses (false, nothing charged) a list that is unreadable or that the wallet
  // cannot pay in full.
  bool AddResourceToBuy(const std::string& strResourceValue);
  static int GetAmountResource(const std::string& strResourceValue, int type);
  float BucksValueForResource(int resid) const;
  bool CheckResourceAvailable(const std::string& strResourceValue, bool isShow);
  bool CheckResourceAvailable(int resid, int amount, bool isShow);
  bool CheckLevelAvailability(int itemLevel);
  void AlertViewCallBack(int tag, int buttonIndex);

  // The resource-updated event.
  static db::Signal& onUpdateResource();

  std::vector<std::shared_ptr<DBResourceInfo>> allResourceInfo;

 private:
  struct Change {
    int resid;
    long long delta;
  };
  // Applies the changes in one transaction, then to memory, then raises the event per changed
  // model.
  bool Apply(const std::vector<Change>& changes, bool willUpdateData);
  bool loaded_ = false;
};
