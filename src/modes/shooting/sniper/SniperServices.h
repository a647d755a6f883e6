#pragma once

namespace Longsight {

// What only the Sniper uses of the layers below it, beside the mode services every mode gets
// (Tovrik::ModeServices): the quests it counts kills and wins for, the home's start-up load it
// waits for, and the board-key bar of the key-chest board. The app fills it when it registers the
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
};

}  // namespace Longsight
