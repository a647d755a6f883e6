/*
 * Keeps the jigsaw's keys, refill clock and pieces in the player's preferences, with no copy in
 * memory. Time is not counted by a timer: CatchUp turns the seconds since the stored start into
 * keys, and the methods that spend, add or time keys call it first. Key changes go through
 * SetKeyCount, which keeps the range, ends the refill at full and tells the listeners. Writes that
 * belong together share one PlayerStep.
 */
#include "src/shop/jigsaw/JigsawModel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shop/pass/PanelFreePass.h"

namespace {

struct JigsawEvents {
  std::vector<std::function<void()>> keyCountUpdate;
};

std::int64_t Now() {
  return engine::Process::Current().clock().NowUnix();
}

std::string ItemKey(int piece) {
  return "Item_" + std::to_string(piece);
}

}  // namespace

int JigsawModel::KeyCount() {
  // The clamp on reading keeps a stored value outside 0..3 from reaching the callers.
  return std::clamp(engine::PlayerPrefs::GetInt(kKeyCountKey, kMaxKeys), 0, kMaxKeys);
}

void JigsawModel::SetKeyCount(int n) {
  db::PlayerStep::Run("the jigsaw keys were not saved in", [n] {
    engine::PlayerPrefs::SetInt(kKeyCountKey, std::clamp(n, 0, kMaxKeys));
    // At full count the start time goes, so the next key spent begins a whole new hour.
    if (KeyCount() >= kMaxKeys) engine::PlayerPrefs::DeleteKey(kKeyStartTimeKey);
    return true;
  });
  // This is a copy of the list, so a handler may add or remove handlers without upsetting the
  // loop.
  const auto handlers = onKeyCountUpdate();
  for (const auto& fn : handlers)
    if (fn) fn();
}

std::vector<std::function<void()>>& JigsawModel::onKeyCountUpdate() {
  return core::ProcessSingleton<JigsawEvents>::Get().keyCountUpdate;
}

void JigsawModel::CatchUp() {
  if (!engine::PlayerPrefs::HasKey(kKeyStartTimeKey)) return;
  if (KeyCount() >= kMaxKeys) {
    engine::PlayerPrefs::DeleteKey(kKeyStartTimeKey);
    return;
  }
  const std::int64_t start = engine::PlayerPrefs::GetInt(kKeyStartTimeKey, 0);
  const std::int64_t elapsed = std::max<std::int64_t>(Now() - start, 0);
  const int earned = static_cast<int>(elapsed / kRefillSeconds);
  if (earned <= 0) return;
  db::PlayerStep::Run("the jigsaw keys were not saved in", [&] {
    // The start moves on by whole hours only, which keeps the part hour already waited. With start
    // 1000 and now 8700, 7700 seconds have passed: two keys are earned, the start becomes 8200 and
    // 500 seconds count towards the next key. It must be written before SetKeyCount, which deletes
    // it when the keys are full; the other order would bring it back.
    engine::PlayerPrefs::SetInt(kKeyStartTimeKey,
                                static_cast<int>(start + earned * kRefillSeconds));
    SetKeyCount(KeyCount() + earned);
    return true;
  });
}

std::int64_t JigsawModel::SecondsToNextKey() {
  CatchUp();
  if (!engine::PlayerPrefs::HasKey(kKeyStartTimeKey)) return 0;
  const std::int64_t start = engine::PlayerPrefs::GetInt(kKeyStartTimeKey, 0);
  const std::int64_t elapsed = std::max<std::int64_t>(Now() - start, 0);
  return std::clamp<std::int64_t>(kRefillSeconds - elapsed, 0, kRefillSeconds);
}

bool JigsawModel::IsUncovered(int piece) {
  return engine::PlayerPrefs::GetInt(ItemKey(piece), 0) == 1;
}

bool JigsawModel::AllUncovered() {
  for (int p = 0; p < kPieces; ++p)
    if (!IsUncovered(p)) return false;
  return true;
}

bool JigsawModel::UseKey(int piece) {
  // Catching up first lets a key earned since the last call be spent now.
  CatchUp();
  if (piece < 0 || piece >= kPieces || IsUncovered(piece) || KeyCount() <= 0) return false;
  if (GetCurrentProductId() == 0) return false;  // no prize would follow
  // The key spent and the piece uncovered together.
  return db::PlayerStep::Run("the jigsaw piece was not saved in", [&] {
    // A refill that is already running keeps its start, so spending a second key does not restart
    // the hour. The count stored next is at most 2, so SetKeyCount leaves this start in place.
    if (!engine::PlayerPrefs::HasKey(kKeyStartTimeKey))
      engine::PlayerPrefs::SetInt(kKeyStartTimeKey, static_cast<int>(Now()));
    SetKeyCount(KeyCount() - 1);
    engine::PlayerPrefs::SetInt(ItemKey(piece), 1);
    return true;
  });
}

void JigsawModel::AddAdKeys() {
  CatchUp();
  // Two keys plus two are stored as three, and reaching three also ends the refill.
  SetKeyCount(KeyCount() + kAdKeys);
}

int JigsawModel::GetCurrentProductId() {
  const auto prizes = DBProductInfo::GetAllJigsawProductsInfo();
  // 0 stands for "no prize" throughout, whether the list is empty or its first entry is null.
  return prizes.empty() || !prizes.front() ? 0 : prizes.front()->productid;
}

bool JigsawModel::Claim() {
  // The id is read before the grant, because owning the creature changes which one comes first.
  const int prize = GetCurrentProductId();
  if (prize == 0 || !AllUncovered()) return false;
  const auto info = DBProductInfo::FindProductInfo(prize);
  if (!info) return false;
  // The pieces covered again, the creature and the stars: all of them or none.
  const bool kept = db::PlayerStep::Run("the jigsaw prize was not saved in", [&] {
    for (int p = 0; p < kPieces; ++p) engine::PlayerPrefs::SetInt(ItemKey(p), 0);
    if (!ProductData::BuyProductFinal(info, true)) {
      spdlog::warn("[jigsaw] the creature {} could not be granted", prize);
      // Returning false fails the step, so the covering of the pieces just above is not kept
      // either.
      return false;
    }
    PanelFreePass::AddStars(kStarsForCompletion);
    return true;
  });
  if (kept) spdlog::info("[jigsaw] completed: creature {}", prize);
  return kept;
}
