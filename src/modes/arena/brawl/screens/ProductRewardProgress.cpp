/*
 * Decides which listed creature the after-round unlock offers and keeps its percentage between
 * rounds. Open picks the creature and takes the opening step; AddStep, Claim and GiveUp then
 * record what the player did with that offer. All state lives in the preference store, so the
 * calls share nothing in memory, and the next Open reads what the earlier ones wrote.
 */
#include "src/modes/arena/brawl/screens/ProductRewardProgress.h"

#include <spdlog/spdlog.h>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"

namespace Tidebrawl {

namespace {
using engine::PlayerPrefs;
}

std::string ProductRewardProgress::Key(int productId, const char* suffix) {
  return std::string(pfName) + std::to_string(productId) + suffix;
}

std::vector<ProductRewardProgress::Entry> ProductRewardProgress::List(const std::string& list) {
  std::vector<Entry> out;
  for (const std::string& item : AppDelegate::ComponentsSeparatedByString(list, ";")) {
    const auto parts = AppDelegate::ComponentsSeparatedByString(item, ",");
    Entry e;
    // std::stoi throws on text without a leading number or on an out-of-range value; the reset
    // entry then fails the check below, like one with a wrong part count.
    try {
      if (parts.size() == 2) e = {std::stoi(parts[0]), std::stoi(parts[1])};
    } catch (const std::exception&) {
      e = {};
    }
    if (e.id <= 0 || e.steps <= 0) {
      spdlog::warn("[brawl] unlock list entry '{}' is not an id and a step count; skipped", item);
      continue;
    }
    out.push_back(e);
  }
  return out;
}

bool ProductRewardProgress::IsMyProduct(int productId) {
  for (const auto& product : AppDelegate::sharedManager().allProductData)
    if (product && product->productInfo && product->productInfo->productid == productId)
      return true;
  return false;
}

int ProductRewardProgress::Progress(int productId) {
  return PlayerPrefs::GetInt(Key(productId), 0);
}
bool ProductRewardProgress::Claimed(int productId) {
  return PlayerPrefs::GetInt(Key(productId, "Claimed"), 0) == 1;
}
bool ProductRewardProgress::Ignored(int productId) {
  return PlayerPrefs::GetInt(Key(productId, "Ignored"), 0) == 1;
}

ProductRewardProgress::Offer ProductRewardProgress::Open() {
  const auto list = List();
  for (const Entry& e : list) {
    // The bare key marks a started creature. With 10 steps, a stored 80 becomes 90 and is not
    // claimable; at 90 the sum is 100, so the offer is claimable and 90 stays stored, which makes
    // the next Open offer the claim again until it is claimed or given up.
    if (PlayerPrefs::HasKey(Key(e.id))) {
      if (Ignored(e.id) || Claimed(e.id)) continue;
      Offer offer{true, e.id, Progress(e.id), e.step(), false};
      offer.claimable = offer.previousValue + offer.valueToAdd >= 100;
      // The claim offer keeps the stored progress; otherwise the step is stored at once.
      if (!offer.claimable) PlayerPrefs::SetInt(Key(e.id), offer.previousValue + offer.valueToAdd);
      return offer;
    }
    // An owned creature gets only the "Claimed" flag, not the bare key, so later passes test
    // ownership again.
    if (IsMyProduct(e.id)) {
      PlayerPrefs::SetInt(Key(e.id, "Claimed"), 1);
      continue;
    }
    PlayerPrefs::SetInt(Key(e.id), e.step());
    PlayerPrefs::SetInt(Key(e.id, "Claimed"), 0);
    PlayerPrefs::SetInt(Key(e.id, "Ignored"), 0);
    return {true, e.id, 0, e.step(), e.step() >= 100};
  }
  // Every creature claimed or given up: the given-up ones start again, the first is offered.
  Offer offer;
  // The first given-up creature restarts with one step stored; later ones go back to 0 and wait as
  // started creatures for the first pass. If none was given up, found stays false.
  for (const Entry& e : list) {
    if (!Ignored(e.id)) continue;
    PlayerPrefs::SetInt(Key(e.id), 0);
    PlayerPrefs::SetInt(Key(e.id, "Ignored"), 0);
    if (offer.found) continue;
    offer = {true, e.id, 0, e.step(), false};
    PlayerPrefs::SetInt(Key(e.id), e.step());
  }
  return offer;
}

// At 90 a step of 10 returns 100 but leaves 90 stored, so completion is recorded by Claim, not by
// the percentage.
int ProductRewardProgress::AddStep(int productId, int step) {
  const int value = Progress(productId) + step;
  if (value < 100) PlayerPrefs::SetInt(Key(productId), value);
  return value;
}

void ProductRewardProgress::Claim(int productId) {
  PlayerPrefs::SetInt(Key(productId, "Claimed"), 1);
  PlayerPrefs::SetInt(Key(productId, "Ignored"), 0);
}

void ProductRewardProgress::GiveUp(int productId) {
  PlayerPrefs::SetInt(Key(productId, "Ignored"), 1);
}

void ProductRewardProgress::MarkOwnedAsClaimed() {
  for (const Entry& e : List()) {
    if (PlayerPrefs::HasKey(Key(e.id))) {
      // A started creature that is neither given up nor claimed is still to unlock, so the walk
      // ends there.
      if (!Ignored(e.id) && !Claimed(e.id)) return;
      continue;
    }
    if (!IsMyProduct(e.id)) return;
    PlayerPrefs::SetInt(Key(e.id, "Claimed"), 1);
  }
}

}  // namespace Tidebrawl
