/*
 * Runs the idle reward box: it shows the growing amounts and pays them out. Init stamps the
 * running battle, computes the reward and starts a loop that refreshes the labels. ClaimCallback
 * computes the amounts anew, saves grant and claim time in one step, and then updates the labels,
 * the hub's counters and the flying icons. The saved claim time links the two paths, since each
 * calculation counts from it.
 */
#include "src/village/map/SimAutoReward.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/campaign/MapData.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/StorePanel.h"
#include "src/village/map/KelpMap.h"

namespace {
constexpr int kFlyTotal = 10;
}  // namespace

SimAutoReward* SimAutoReward::sharedManager() {
  return core::SceneInstance<SimAutoReward>::Get();
}

void SimAutoReward::Awake() {
  core::SceneInstance<SimAutoReward>::Set(*this);
}

bool SimAutoReward::Init() {
  loadBattleData();
  loadReward();
  return true;
}

void SimAutoReward::loadBattleData() {
  mapData = MapData::GetCurrentMapData(false);
  if (!mapData) return;
  const int running = mapData->GetRunningBattleIndex();
  if (running < 0) return;  // every battle of the map is claimed: nothing to stamp
  auto& row = *mapData->allMyBattle[static_cast<std::size_t>(running)];
  // Just the first visit stamps a battle; a value already there is kept. The amounts do not use
  // this stamp, they count from the saved claim time.
  if (row.last_time_collect != 0) return;
  row.last_time_collect = static_cast<int>(AppDelegate::GetTime());
  row.UpdateDatabase();
}

void SimAutoReward::loadReward() {
  rewardData = {};
  calculateRewardData();
  // Init can run more than once, and without this flag each run would add another loop.
  if (!refreshing_) {
    refreshing_ = true;
    StartCoroutine(SequencerUpdateReward(kRefreshSeconds));
  }
}

void SimAutoReward::calculateRewardData() {
  const int battleId = village::IdleReward::RateBattleId(MapData::GetLastCompleteBattleNumber());
  const auto battle = DBBattleInfo::GetBattleFromBattleId(battleId);
  // Before the first claim the saved time reads as 0, so any clock value past 10800 gives the full
  // three hours: a rate of 2 coins then makes 21600.
  const std::int64_t elapsed = village::IdleReward::ElapsedSeconds(
      AppDelegate::GetTime(), engine::PlayerPrefs::GetInt(kBattleClaimTimeStamp, 0));
  rewardData = village::IdleReward::Amounts(battle->auto_reward_value.value_or(""), elapsed);
}

void SimAutoReward::updateReward() {
  calculateRewardData();
  const auto write = [](const engine::Handle<engine::Text>& label, int amount) {
    if (auto* text = label.get()) text->setText(StorePanel::GetStringFromValue(amount));
  };
  write(txtRewardCoinValue, rewardData.coinsValue);
  write(txtRewardFoodValue, rewardData.foodsValue);
  write(txtRewardXPValue, rewardData.xpValue);
  // Also brings back the button hidden by a claim, so the next refresh allows claiming again.
  if (auto* button = btnClaim.get()) button->SetActive(true);
}

engine::Routine SimAutoReward::SequencerUpdateReward(float dt) {
  for (;;) {
    // Runs before the first wait, so the labels are filled without a delay of dt.
    updateReward();
    co_await engine::WaitForSeconds(dt);
  }
}

bool SimAutoReward::ClaimCallback() {
  // The labels may be as old as one refresh interval; this pays up to the moment of the tap.
  calculateRewardData();
  const village::IdleRewardAmounts paid = rewardData;
  AppDelegate& app = AppDelegate::sharedManager();
  const auto user = app.userInfo;
  // The user object is changed in memory inside the step, so a copy is needed to take the
  // experience back if the step fails.
  const DBUserInfo userBefore = user ? *user : DBUserInfo{};
  const bool kept = db::PlayerStep::Run("the idle reward was not saved in", [&] {
    ResourcesData& wallet = ResourcesData::sharedManager();
    const auto grant = [&wallet](int resid, int amount) {
      // An amount of 0 counts as granted without touching the wallet, so a battle without food
      // does not fail the claim.
      return amount == 0 || wallet.AddResource(resid, amount, true);
    };
    if (!grant(1, paid.coinsValue) || !grant(2, paid.foodsValue)) return false;
    if (user) {
      user->experience += paid.xpValue;
      user->UpdateDatabase(true);
    }
    // The claim time (and count) in the same commit as the grant: a stop between them would pay
    // the same hours again.
    engine::PlayerPrefs::SetInt(kBattleClaimTimeStamp, static_cast<int>(AppDelegate::GetTime()));
    engine::PlayerPrefs::SetInt(kAutoRewardClaimCountKey,
                                engine::PlayerPrefs::GetInt(kAutoRewardClaimCountKey, 0) + 1);
    return true;
  });
  // With nothing saved, the old claim time still holds and the player can claim the same amounts
  // again.
  if (!kept) {
    spdlog::error("[village] idle reward not paid");
    if (user) *user = userBefore;
    return false;
  }
  // Counts from the new claim time, so the labels fall to about 0. It also shows the button, which
  // is why hiding it has to come afterwards.
  updateReward();
  if (auto* button = btnClaim.get()) button->SetActive(false);
  if (auto* hub = kelpMap.get()) hub->UpdateScoreBar();
  const int count = engine::PlayerPrefs::GetInt(kAutoRewardClaimCountKey, 0);
  Log::L("claimed ------times------" + std::to_string(count));
  if (auto* claim = ResourceClaimAnimation::Instance()) {
    engine::Transform* canvas = gameObject().transform().parent();
    const auto fly = [&](int type, const engine::Handle<engine::Text>& from,
                         const engine::Handle<engine::RectTransform>& to) {
      auto* label = from.get();
      // The icon under the label is the starting point; a label without one gets no animation, and
      // the payment stands regardless.
      if (!label || label->gameObject().transform().childCount() == 0) return;
      auto& start = engine::RectTransform::Of(
          label->gameObject().transform().children().front()->gameObject());
      claim->PlayResourceClaimAnimation(type, kFlyTotal, start.handle<engine::RectTransform>(), to,
                                        canvas, nullptr, false, true);
    };
    fly(ResourceClaimAnimation::kCoins, txtRewardCoinValue, coinsPos);
    fly(ResourceClaimAnimation::kFood, txtRewardFoodValue, foodPos);
    fly(ResourceClaimAnimation::kExperience, txtRewardXPValue, xpPos);
  }
  return true;
}
