/*
 * Fills the full-screen list once from the packaged asset for this build. Load hands the text to
 * LoadFromText, which filters the entries before CrossPromoList builds the pick ranges.
 */
#include "src/services/crosspromo/AdsLibrary.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/AppDelegate.h"

namespace Tovrik {
namespace {

// An empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void AdsLibrary::Load() {
  if (loaded_) return;
  const char* path = AppDelegate::sharedManager().IsChineseVersion() ? kChinaListPath : kListPath;
  LoadFromText(CrossPromoList::ReadAsset(path), path);
}

void AdsLibrary::LoadFromText(const std::string& jsonText, const std::string& source) {
  // Set before parsing, so a text without entries also counts as loaded and Load does not read
  // again.
  loaded_ = true;
  const std::string& ownId = engine::Process::Current().platform().AppId();
  std::vector<Ad> usable;
  for (Ad& ad : CrossPromoList::ParseEntries(jsonText, source)) {
    // Entries are dropped before Fill so they take no share of the draw: with weights 3, 5, 2 and
    // the second dropped, the ranges are 0 to 2 and 3 to 4.
    if (IsBlank(ad.bundleId) || ad.bundleId == ownId) continue;
    usable.push_back(std::move(ad));
  }
  // An empty list stays empty for the run: the players then show no cross-promotion.
  if (usable.empty()) spdlog::info(kEmptyListMessage);
  list_.Fill(std::move(usable));
}

}  // namespace Tovrik
