#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/data/quests/DBMyQuest.h"
#include "src/data/quests/DBQuestInfo.h"

// One quest as the game uses it: its catalogue entry, the player's progress row and the per-step
// targets, statuses (0 open, 1 reached, 2 claimed) and coin rewards. The run's quest list is
// AppDelegate::allQuestData, one entry per catalogue quest in catalogue order; the modes report
// progress through CheckQuestCompletion.
class QuestData {
 public:
  std::shared_ptr<DBQuestInfo> questInfo;
  DBMyQuest myQuest;
  int currentIndex = -1;  // the first open step the counter has not met; -1 none
  std::vector<int> questSteps;
  std::vector<int> currentStatus;
  std::vector<int> questRewards;

  // A stored step status that is not a number: neither open nor claimable.
  static constexpr int kUnreadableStatus = -1;
  // The coin reward of a first step that has no reward entry.
  static constexpr int kDefaultReward = 10;

  // A test seam: called with a step name between the writes of a claim.
  struct Hooks {
    std::function<void(const std::string&)> onClaimStep;
  };

  static std::shared_ptr<QuestData> Create();
  static std::shared_ptr<QuestData> Create(int my_quest_id);
  // Loads the progress row with that id and its catalogue quest, and stores the status text again
  // when it does not hold exactly one status per step.
  bool Init(int my_quest_id);

  // Marks every open step whose target the counter has met as reached and saves the statuses.
  void UpdateQuestStatus();
  // Claims the first reached step (exactly one) and saves the statuses.
  void UpdateQuestStatusFinal();
  // The first reached, unclaimed step; -1 when none.
  int GetCurrentClaimIndex() const;

  // Claims the first reached step and pays its coin reward, both in one transaction; the reward
  // paid, 0 when no step was claimable (nothing changes then).
  int ClaimStepReward();

  // Inserts a fresh progress row for a catalogue quest (counter 0, status "0").
  static DBMyQuest CreateQuestInDatabase(int questId);
  // Appends the quest of that progress row to AppDelegate::allQuestData.
  static void AddQuestData(int my_questid);
  // Rebuilds AppDelegate::allQuestData from the catalogue, creating missing progress rows.
  static void ReloadQuestData();
  // The one entry point of quest progress: every quest of the type gets `amount` added to its
  // counter (types 103, 105, 106, 107 only; others do nothing). productId is not used.
  static void CheckQuestCompletion(int questType, int amount, const std::string& productId);

 private:
  // Joins the statuses and saves them when they differ from the stored text.
  void SaveStatuses();
};
