#pragma once

#include "src/modes/shooting/sniper/SniperServices.h"

namespace Longsight {

// The Sniper's own services over the game's real ones: the quest data, the home's start-up loader
// the key-chest board with the scene's key bar, and the store's purchase service.
class ServiceSniperServices : public SniperServices {
 public:
  void CheckQuestCompletion(int questType, int amount) override;
  bool LoadCompleted() override;
  void KeyBarSetActive(bool active) override;
  int CollectKey() override;
  int UnlockedKeys() override;
  bool StarterPackOffered() override;
  std::shared_ptr<const InAppUnit> LoadInAppUnit(const std::string& key) override;
  std::string LocalizedPrice(const std::string& identifier) override;
  bool PurchaseChest(const InAppUnit& unit, std::function<void(bool bought)> done) override;
  bool ClaimChest(const std::string& identifier) override;
};

}  // namespace Longsight
