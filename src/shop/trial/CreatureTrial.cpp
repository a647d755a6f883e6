/*
 * Keeps the state of a lent creature in the player preferences: a running flag, the number of
 * loads used and the creature's id. Start writes all three, TakeLoadedCreature spends one load per
 * game and clears the flag with the last, and End stops the trial early. Meanwhile AppDelegate's
 * selectedSharkId holds the creature to return to, which Own replaces with the lent one once it is
 * saved.
 */
#include "src/shop/trial/CreatureTrial.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"

CreatureTrial::Load CreatureTrial::TakeLoadedCreature() {
  if (Running()) {
    // The first load counts one; the last one ends the trial.
    const int used = engine::PlayerPrefs::GetInt(trythissharkCount, 0) + 1;
    // With kTrialLoads = 2, the first load stores 1 and the second reaches 2 and clears the flag.
    // That second game still gets the lent creature, as its id is not cleared; the third load gets
    // the player's own.
    if (used >= kTrialLoads) {
      engine::PlayerPrefs::SetInt(tryingsharkBool, 0);
      engine::PlayerPrefs::SetInt(trythissharkCount, 0);
    } else {
      engine::PlayerPrefs::SetInt(trythissharkCount, used);
    }
    return {CreatureId(), true};
  }
  // Zero means that nothing was picked in this run, so the stored selection is read and left as it
  // is.
  const int picked = AppDelegate::sharedManager().selectedSharkId;
  if (picked == 0) return {engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0), false};
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, picked);
  return {picked, false};
}

bool CreatureTrial::Running() {
  return engine::PlayerPrefs::GetInt(tryingsharkBool, 0) == 1;
}

int CreatureTrial::CreatureId() {
  return engine::PlayerPrefs::GetInt(trythissharkID, 0);
}

void CreatureTrial::Start(int creatureId) {
  engine::PlayerPrefs::SetInt(tryingsharkBool, 1);
  engine::PlayerPrefs::SetInt(trythissharkCount, 0);
  engine::PlayerPrefs::SetInt(trythissharkID, creatureId);
  // The player's own creature to come back to; the selection itself keeps it.
  AppDelegate& app = AppDelegate::sharedManager();
  // Without a stored selection the current pick is left alone rather than replaced by zero.
  if (const int own = engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0); own != 0)
    app.selectedSharkId = own;
}

bool CreatureTrial::Own(int creatureId) {
  const bool kept = db::PlayerStep::Run("the tried creature was not saved in", [&] {
    if (!ProductData::CreateProductInDatabase(creatureId, false, 1, "")) return false;
    // Counted after the creature is added, so owned - 1 is the last place in the list: 7 creatures
    // give 6 / 6 = page 1, while 6 give 5 / 6 = page 0.
    const int owned = static_cast<int>(AppDelegate::sharedManager().allProductData.size());
    engine::PlayerPrefs::SetInt(Constants::startPanelProductPage,
                                std::max(0, owned - 1) / kCreaturesPerPage);
    return true;
  });
  if (!kept) {
    spdlog::error("[trial] creature {} not owned: the collection was not saved", creatureId);
    return false;
  }
  // Changed only after the save succeeded; the next load outside a trial writes it to the stored
  // selection.
  AppDelegate::sharedManager().selectedSharkId = creatureId;
  spdlog::info("[trial] creature {} owned after its ads", creatureId);
  return true;
}

void CreatureTrial::End() {
  engine::PlayerPrefs::SetInt(tryingsharkBool, 0);
  engine::PlayerPrefs::SetInt(trythissharkCount, 0);
  if (const int own = AppDelegate::sharedManager().selectedSharkId; own != 0)
    engine::PlayerPrefs::SetInt(Constants::SelectedProductId, own);
}

std::vector<int> CreatureTrial::Candidates(const std::vector<int>& notOwned,
                                           const std::vector<int>& chestCreatures) {
  std::vector<int> candidates = notOwned;
  for (const int chest : chestCreatures) {
    const auto it = std::find(candidates.begin(), candidates.end(), chest);
    // Only the first match goes: {4, 7, 4} without chest creature 4 becomes {7, 4}.
    if (it != candidates.end()) candidates.erase(it);
  }
  return candidates;
}

std::vector<int> CreatureTrial::Candidates(const std::vector<int>& chestCreatures) {
  std::vector<int> notOwned;
  for (const auto& info : ProductData::GetAllNotBuyProduct())
    if (info) notOwned.push_back(info->productid);
  return Candidates(notOwned, chestCreatures);
}

// At least one ad is asked for: 2 per star at 3 stars is 6, but a count of 0 still gives 1.
int CreatureTrial::AdsToOwn(int adCountByStar, int star) {
  return std::max(1, adCountByStar * star);
}
