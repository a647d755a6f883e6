#include "src/modes/shooting/sniper/ServiceSniperServices.h"

#include "src/data/quests/QuestData.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Longsight {

void ServiceSniperServices::CheckQuestCompletion(int questType, int amount) {
  QuestData::CheckQuestCompletion(questType, amount, "");
}

bool ServiceSniperServices::LoadCompleted() {
  return ShellPorts::Current().gameLoader().loadCompleted();
}

void ServiceSniperServices::KeyBarSetActive(bool active) {
  if (KeyManagerUI* bar = KeyManagerUI::Instance()) bar->KeyBarSetActive(active);
}

int ServiceSniperServices::CollectKey() {
  // The bar credits the key and flies its icon; without a bar the key is credited all the same.
  if (KeyManagerUI* bar = KeyManagerUI::Instance())
    bar->CollectKey();
  else
    PGBoard::addUnlockedKeysAmount(1);
  return PGBoard::getUnlockedKeysAmount();
}

int ServiceSniperServices::UnlockedKeys() {
  return PGBoard::getUnlockedKeysAmount();
}

}  // namespace Longsight
