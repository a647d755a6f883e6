/*
 * Loads the small panel's list once and keeps every entry for the weighted pick, without the
 * filter that AdsLibrary applies.
 */
#include "src/services/crosspromo/AdsLibraryMini.h"

#include <spdlog/spdlog.h>

#include "src/services/crosspromo/AdsLibrary.h"

namespace Tovrik {

void AdsLibraryMini::Load() {
  if (loaded_) return;
  LoadFromText(CrossPromoList::ReadAsset(kListPath), kListPath);
}

void AdsLibraryMini::LoadFromText(const std::string& jsonText, const std::string& source) {
  // Set even when the text gives no entries, so later Load calls return at once.
  loaded_ = true;
  std::vector<Ad> entries = CrossPromoList::ParseEntries(jsonText, source);
  for (Ad& ad : entries) ad.bundleId.clear();
  if (entries.empty()) spdlog::info(AdsLibrary::kEmptyListMessage);
  list_.Fill(std::move(entries));
}

}  // namespace Tovrik
