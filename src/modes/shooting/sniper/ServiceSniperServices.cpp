/*
 * Forwards the mode's requests to the quest data, start-up loader, key board and store, keeping no
 * state of its own. Key calls work with or without a key bar in the scene. Price and purchase
 * calls first check that the store is initialized, whereas ClaimChest goes straight to it.
 */
#include "src/modes/shooting/sniper/ServiceSniperServices.h"

#include "src/core/AppDelegate.h"
#include "src/data/quests/QuestData.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Longsight {

void ServiceSniperServices::CheckQuestCompletion(int questType, int amount) {
  QuestData::CheckQuestCompletion(questType, amount, "");
}

bool ServiceSniperServices::LoadCompleted() {
  return ShellPorts::Current().gameLoader().loadCompleted();
}

void ServiceSniperServices::KeyBarSetActive(bool active) {
  // Without a key bar the request is simply dropped.
  if (KeyManagerUI* bar = KeyManagerUI::Instance()) bar->KeyBarSetActive(active);
}

int ServiceSniperServices::CollectKey() {
  // The bar credits the key and flies its icon; without a bar the key is credited all the same.
  if (KeyManagerUI* bar = KeyManagerUI::Instance())
    bar->CollectKey();
  else
    PGBoard::addUnlockedKeysAmount(1);
  // Read after the credit, so the caller gets the new total rather than the one before this key.
  return PGBoard::getUnlockedKeysAmount();
}

int ServiceSniperServices::UnlockedKeys() {
  return PGBoard::getUnlockedKeysAmount();
}

bool ServiceSniperServices::StarterPackOffered() {
  return !AppDelegate::sharedManager().IsChineseVersion();
}

std::shared_ptr<const InAppUnit> ServiceSniperServices::LoadInAppUnit(const std::string& key) {
  return InAppUnit::LoadInAppForIdentifier(key);
}

std::string ServiceSniperServices::LocalizedPrice(const std::string& identifier) {
  // An empty string tells the caller that no price is available yet.
  if (!Tovrik::IAPManager::IsInitialized()) return "";
  return Tovrik::IAPManager::GetInstance().GetLocalizedPriceString(identifier);
}

bool ServiceSniperServices::PurchaseChest(const InAppUnit& unit,
                                          std::function<void(bool bought)> done) {
  // On this early false the callback is never called, so the caller must deal with the refusal
  // from the return value.
  if (unit.identifier.empty() || !Tovrik::IAPManager::IsInitialized()) return false;
  // The starter pack gives a chest's bucks too, also when it is granted at the next start.
  return Tovrik::IAPManager::GetInstance().PurchaseProduct(
      unit.identifier,
      [done = std::move(done)](const std::string&, Tovrik::PurchaseCompletionStatus status) {
        // The callback may be empty, and every status other than Success is reported as not
        // bought.
        if (done) done(status == Tovrik::PurchaseCompletionStatus::Success);
      },
      InAppGrant::WithBucks(unit));
}

bool ServiceSniperServices::ClaimChest(const std::string& identifier) {
  // Only whether a claim came back is passed on; its contents are discarded.
  return Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier).has_value();
}

}  // namespace Longsight
