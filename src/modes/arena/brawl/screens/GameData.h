#pragma once

namespace Tidebrawl {

// A round's tallies as a plain record: prey eaten, coins collected and bots killed.
class GameData {
 public:
  void SmallFishCount();
  void BotKilledCOunt();
  void SetCoinCollectionAmount(int amount);
  int GetSmallFishEatenAmount() const { return smallFishEatenAmount; }
  int GetCoinCollection() const { return coinCollection; }
  int GetBotKilledCount() const { return botKilledCount; }

  int smallFishEatenAmount = 0;
  int coinCollection = 0;
  int botKilledCount = 0;
};

}  // namespace Tidebrawl
