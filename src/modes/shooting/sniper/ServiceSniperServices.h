#pragma once

#include "src/modes/shooting/sniper/SniperServices.h"

namespace Longsight {

// The Sniper's own services over the game's real ones: the quest data, the home's start-up loader
// and the key-chest board with the scene's key bar.
class ServiceSniperServices : public SniperServices {
 public:
  void CheckQuestCompletion(int questType, int amount) override;
  bool LoadCompleted() override;
  void KeyBarSetActive(bool active) override;
  int CollectKey() override;
  int UnlockedKeys() override;
};

}  // namespace Longsight
