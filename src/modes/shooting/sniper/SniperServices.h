#pragma once

#include <functional>
#include <memory>
#include <string>

class InAppUnit;

namespace Longsight {

// What only the Sniper uses of the layers below it, beside the mode services every mode gets
// (Tovrik::ModeServices): the quests it counts kills and wins for, the home's start-up load it
// waits for, the board-key bar of the key-chest board, and the store's chests the victory's
// starter pack sells. The app fills it when it registers the
// scene (SniperSetup::Register).
class SniperServices {
 public:
  virtual ~SniperServices() = default;

  // Quest progress of a quest type (105 a kill, 107 a mission won) by `amount`.
  virtual void CheckQuestCompletion(int questType, int amount) = 0;
  // The home's start-up load has completed (Play waits for it).
  virtual bool LoadCompleted() = 0;
  // Shows or hides the board-key bar.
  virtual void KeyBarSetActive(bool active) = 0;
  // One board key collected; the player's keys after it.
  virtual int CollectKey() = 0;
  // Board keys the player holds.
  virtual int UnlockedKeys() = 0;

  // Whether this edition sells the starter pack (the edition for China does not).
  virtual bool StarterPackOffered() = 0;
  // A chest of the store catalogue by its key ("chest1" ...); null for a key it lacks.
  virtual std::shared_ptr<const InAppUnit> LoadInAppUnit(const std::string& key) = 0;
  // The store's price text of a product; empty when the store has none.
  virtual std::string LocalizedPrice(const std::string& identifier) = 0;
  // Starts buying a starter-pack chest: its coins, its bucks and its creature, recorded with the
  // pending purchase so that a purchase nobody claims is granted at the next start. False, with
  // nothing started, while the store is not ready; else done(bought) once, at the store's answer.
  virtual bool PurchaseChest(const InAppUnit& unit, std::function<void(bool bought)> done) = 0;
  // Credits the chest bought and takes it off the pending purchases in one step; false when
  // nothing of it is pending or it was not saved (it then stays pending).
  virtual bool ClaimChest(const std::string& identifier) = 0;
};

}  // namespace Longsight
