/*
 * Joins each quest's stored progress with its catalogue entry and moves its steps from open to
 * reached to claimed. ReloadQuestData builds the shared list in AppDelegate, inserting missing
 * progress rows. CheckQuestCompletion then raises the counters of matching quests, and
 * ClaimStepReward pays out one reached step at a time. Models and rows change together: each of
 * these runs in a transaction, and on failure the models in memory are restored or the list is
 * emptied.
 */
#include "src/data/quests/QuestData.h"

#include <spdlog/spdlog.h>

#include <limits>
#include <stdexcept>

#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/quests/QuestType.h"
#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourcesData.h"

namespace {

// Only these four quest types advance through CheckQuestCompletion; progress reported for another
// type is dropped there before anything is read or written.
bool CountsProgress(int questType) {
  switch (static_cast<QuestType>(questType)) {
    case QuestType::BrawlModeKillBot:
    case QuestType::SnipeModeKill:
    case QuestType::BrawlLevelComplete:
    case QuestType::SniperLevelComplete:
      return true;
    default:
      return false;
  }
}

// An unset text is split as if it were empty.
std::vector<std::string> Split(const db::Text& text) {
  return AppDelegate::ComponentsSeparatedByString(text.value_or(""), ";");
}

// counter + amount without leaving the range of int.
int AddCapped(int counter, int amount) {
  // The sum is made in long long because int could overflow: 2147483640 + 10 gives 2147483650,
  // which is capped to 2147483647. Only the upper end is checked, so amount must not be negative;
  // CheckQuestCompletion rejects that first.
  const long long sum = static_cast<long long>(counter) + amount;
  return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(sum);
}

void ClaimStep(const std::string& step) {
  // Find can give null when no hooks were registered, and the callback itself may be unset; both
  // cases do nothing.
  auto* hooks = core::ProcessSingleton<QuestData::Hooks>::Find();
  if (hooks != nullptr && hooks->onClaimStep) hooks->onClaimStep(step);
}

}  // namespace

std::shared_ptr<QuestData> QuestData::Create() {
  return std::make_shared<QuestData>();
}

std::shared_ptr<QuestData> QuestData::Create(int my_quest_id) {
  auto model = std::make_shared<QuestData>();
  model->Init(my_quest_id);
  return model;
}

// Rebuilds the three per-step lists, which must stay equally long because the other methods use
// one index for all of them. The number of catalogue steps decides the length: a stored "0" for
// targets "10;50;100" becomes "0;0;0", and surplus statuses are dropped.
bool QuestData::Init(int my_quest_id) {
  myQuest = DBMyQuest::Create(my_quest_id, 1);
  // Not null even for an unknown quest, since GetQuestInfo falls back to a default model.
  questInfo = DBQuestInfo::GetQuestInfo(myQuest.quest_id);
  currentIndex = -1;
  questSteps.clear();
  currentStatus.clear();
  questRewards.clear();

  const auto steps = Split(questInfo->quest_step);
  const auto statuses = Split(myQuest.quest_status);
  const auto rewards = Split(questInfo->quest_reward);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto target = StringParse::ToInt(steps[i]);
    if (!target) {
      // A damaged catalogue entry: the quest shows as done and its stored statuses stay as they
      // are, so nothing is claimed or lost on the strength of a misread target.
      spdlog::error("[quests] quest {} has an unreadable step list \"{}\"; it is left out",
                    questInfo->quest_id, questInfo->quest_step.value_or(""));
      questSteps.clear();
      currentStatus.clear();
      questRewards.clear();
      // An earlier readable step may already have set the index, which would now point into an
      // empty list.
      currentIndex = -1;
      return true;
    }
    questSteps.push_back(*target);

    int status = 0;
    if (i < statuses.size()) {
      const auto parsed = StringParse::ToInt(statuses[i]);
      if (!parsed) {
        spdlog::error("[quests] progress row {} has an unreadable status \"{}\"",
                      myQuest.my_quest_id, statuses[i]);
      }
      status = parsed.value_or(kUnreadableStatus);
    }
    // The first open step becomes the current one; -1 remains when no step is open.
    if (currentIndex == -1 && status == 0) currentIndex = static_cast<int>(i);
    currentStatus.push_back(status);

    std::optional<int> reward;
    if (i < rewards.size()) {
      reward = StringParse::ToInt(rewards[i]);
      if (!reward) {
        spdlog::error("[quests] quest {} has an unreadable reward \"{}\"; the previous one is used",
                      questInfo->quest_id, rewards[i]);
      }
    }
    // A missing or unreadable reward repeats the one before it: three steps with rewards "5;20"
    // pay 5, 20 and 20. Only the first step can fall back to kDefaultReward.
    questRewards.push_back(reward ? *reward
                                  : (questRewards.empty() ? kDefaultReward : questRewards.back()));
  }
  // Writes back statuses filled in above, for example after the catalogue gained a step.
  SaveStatuses();
  return true;
}

void QuestData::SaveStatuses() {
  std::string joined;
  for (std::size_t i = 0; i < currentStatus.size(); ++i) {
    if (i > 0) joined += ";";
    joined += std::to_string(currentStatus[i]);
  }
  // Skips the write when the text is unchanged. A caller that changed another field, such as the
  // counter, therefore has to call UpdateDatabase itself.
  if (myQuest.quest_status && *myQuest.quest_status == joined) return;
  myQuest.quest_status = joined;
  myQuest.UpdateDatabase();
}

// Marks every open step whose target the counter has reached, so one large gain can complete
// several. With targets 10, 50, 100, statuses 2;0;0 and counter 60, the result is 2;1;0 and
// currentIndex 2. Reached and claimed steps are left alone.
void QuestData::UpdateQuestStatus() {
  currentIndex = -1;
  for (std::size_t i = 0; i < currentStatus.size(); ++i) {
    if (currentStatus[i] != 0) continue;
    if (myQuest.quest_current_step >= questSteps[i]) {
      currentStatus[i] = 1;
    } else if (currentIndex == -1) {
      currentIndex = static_cast<int>(i);
    }
  }
  SaveStatuses();
}

// Claims only the first reached step: 1;1;0 becomes 2;1;0, and the second needs another call. Its
// choice must agree with GetCurrentClaimIndex, from which ClaimStepReward takes the reward.
void QuestData::UpdateQuestStatusFinal() {
  currentIndex = -1;
  bool claimed = false;
  for (std::size_t i = 0; i < currentStatus.size(); ++i) {
    if (!claimed && currentStatus[i] == 1) {
      currentStatus[i] = 2;
      claimed = true;
    }
    if (currentIndex == -1 && currentStatus[i] == 0) currentIndex = static_cast<int>(i);
  }
  SaveStatuses();
}

int QuestData::GetCurrentClaimIndex() const {
  for (std::size_t i = 0; i < currentStatus.size(); ++i)
    if (currentStatus[i] == 1) return static_cast<int>(i);
  return -1;
}

DBMyQuest QuestData::CreateQuestInDatabase(int questId) {
  DBMyQuest row;
  row.quest_id = questId;
  row.quest_current_step = 0;
  // One "0" is enough whatever the number of steps; Init extends it when the quest is loaded.
  row.quest_status = std::string("0");
  row.c1 = row.c2 = row.c3 = row.c4 = row.c5 = row.c6 = row.c7 = row.c8 = row.c9 = std::string("0");
  row.InsertIntoDatabase();
  return row;
}

void QuestData::AddQuestData(int my_questid) {
  // Create reads the row by its key, so the row must be in the database before this call.
  // Duplicates are not checked.
  AppDelegate::sharedManager().allQuestData.push_back(Create(my_questid));
}

void QuestData::ReloadQuestData() {
  auto& list = AppDelegate::sharedManager().allQuestData;
  list.clear();
  try {
    // Covers the inserts as well as the status updates that Init may make while each quest is
    // loaded.
    db::Transaction tx(DatabaseManager::Player());
    for (const auto& quest : DBQuestInfo::GetAllQuestInfo()) {
      DBMyQuest row = DBMyQuest::Create(quest->quest_id, 0);
      if (row.my_quest_id == 0) row = CreateQuestInDatabase(quest->quest_id);
      AddQuestData(row.my_quest_id);
    }
    tx.Commit();
  } catch (const std::exception& e) {
    // The progress rows could not be written: no quest is offered this time rather than quests
    // whose progress would not be kept.
    spdlog::error("[quests] quest list not rebuilt: {}", e.what());
    // Quests added before the failure may refer to rows that were never committed.
    list.clear();
  }
}

void QuestData::CheckQuestCompletion(int questType, int amount, const std::string& productId) {
  if (!CountsProgress(questType)) return;
  if (amount < 0) {
    spdlog::warn("[quests] progress of {} for quest type {} ignored: counters only grow", amount,
                 questType);
    return;
  }
  auto& list = AppDelegate::sharedManager().allQuestData;
  // Pairs each affected quest with a full copy for undoing. The raw pointers stay valid as long as
  // the shared list keeps its entries, so the list must not be rebuilt inside the loop below.
  std::vector<std::pair<QuestData*, QuestData>> before;
  for (const auto& quest : list)
    if (quest && quest->questInfo && quest->questInfo->quest_type == questType)
      before.emplace_back(quest.get(), *quest);
  if (before.empty()) return;

  try {
    db::Transaction tx(DatabaseManager::Player());
    for (auto& [quest, copy] : before) {
      if (questType == static_cast<int>(QuestType::BrawlModeKillBot))
        spdlog::info("brawl mode kill bot");
      if (questType == static_cast<int>(QuestType::BrawlLevelComplete))
        spdlog::info("brawl mode level done");
      quest->myQuest.quest_current_step = AddCapped(quest->myQuest.quest_current_step, amount);
      Log::L("Before :" + std::to_string(quest->myQuest.quest_current_step));
      // The counter is saved here because UpdateQuestStatus writes nothing when no step changes
      // state. It must be raised before that call, which compares it with the targets.
      quest->myQuest.UpdateDatabase();
      quest->UpdateQuestStatus();
    }
    tx.Commit();
  } catch (const std::exception& e) {
    // Nothing reached the file: the models go back to what it holds.
    spdlog::error("[quests] progress of quest type {} not saved: {}", questType, e.what());
    // Assigns into the existing objects, so holders of these quests see the restored values too.
    for (auto& [quest, copy] : before) *quest = copy;
  }
}

// Returns the coins paid. A result of 0 can mean no reached step, a failed claim, or a step
// claimed with a reward of 0.
int QuestData::ClaimStepReward() {
  const int index = GetCurrentClaimIndex();
  if (index < 0) return 0;
  const int reward = questRewards[static_cast<std::size_t>(index)];
  // Taken before UpdateQuestStatusFinal, which changes the statuses, the index and the row text.
  const QuestData before = *this;
  try {
    db::Transaction tx(DatabaseManager::Player());
    UpdateQuestStatusFinal();
    ClaimStep("claim");
    // A false result is turned into an exception so that the step is not left claimed without its
    // coins. A zero reward skips the call and the claim still commits.
    if (reward != 0 && !ResourcesData::sharedManager().AddResource(coinsIndex, reward, true))
      throw std::runtime_error("the reward was not saved");
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[quests] claim of quest {} failed, nothing changed: {}", myQuest.quest_id,
                  e.what());
    *this = before;
    // The copy restores only this quest; the resources live in their own manager and need a
    // separate reload.
    ResourcesData::sharedManager().LoadData();
    return 0;
  }
  return reward;
}
