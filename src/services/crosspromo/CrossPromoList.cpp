#include "src/services/crosspromo/CrossPromoList.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"

namespace Tovrik {
namespace {

std::string TextMember(const nlohmann::json& entry, const char* name) {
  const auto it = entry.find(name);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int IntMember(const nlohmann::json& entry, const char* name) {
  const auto it = entry.find(name);
  if (it == entry.end() || !it->is_number_integer()) return 0;
  const auto value = it->get<long long>();
  // Weights are counts of draws: negative ones count as 0.
  return value < 0 ? 0 : static_cast<int>(std::min<long long>(value, 1'000'000));
}

}  // namespace

std::vector<CrossPromoAd> CrossPromoList::ParseEntries(const std::string& jsonText,
                                                       const std::string& source) {
  const nlohmann::json json = nlohmann::json::parse(jsonText, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("ads") ||
      !json["ads"].is_array()) {
    spdlog::warn("Cross-promotion list {} is not a JSON object with an \"ads\" array; no entries",
                 source);
    return {};
  }
  std::vector<CrossPromoAd> entries;
  for (const nlohmann::json& entry : json["ads"]) {
    if (!entry.is_object()) continue;
    CrossPromoAd ad;
    ad.name = TextMember(entry, "name");
    ad.bundleId = TextMember(entry, "bundleId");
    ad.folder_name = TextMember(entry, "folder_name");
    ad.storelink = TextMember(entry, "storelink");
    ad.icon_name = TextMember(entry, "icon_name");
    ad.videoname = TextMember(entry, "videoname");
    ad.endcardname = TextMember(entry, "endcardname");
    ad.clipWeight = IntMember(entry, "clipWeight");
    entries.push_back(std::move(ad));
  }
  return entries;
}

std::string CrossPromoList::ReadAsset(const std::string& resourcePath) {
  const auto file = engine::Process::Current().platform().AssetsPath() / (resourcePath + ".json");
  std::ifstream in(file);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CrossPromoList::Fill(std::vector<CrossPromoAd> entries) {
  ads_ = std::move(entries);
  weights_.clear();
  totalWeight_ = 0;
  // The draw range is an int: weights past its end count as 0 instead of wrapping the total.
  constexpr long long kMaxTotal = std::numeric_limits<int>::max();
  long long end = -1;
  bool clipped = false;
  for (CrossPromoAd& ad : ads_) {
    const long long room = kMaxTotal - (end + 1);
    if (ad.clipWeight > room) {
      ad.clipWeight = static_cast<int>(room);
      clipped = true;
    }
    weights_.push_back({static_cast<int>(end + 1), static_cast<int>(end + ad.clipWeight)});
    end += ad.clipWeight;
  }
  totalWeight_ = static_cast<int>(end + 1);
  if (clipped)
    spdlog::warn("Cross-promotion weights add up past {}; the entries beyond it are not drawn",
                 kMaxTotal);
}

std::optional<int> CrossPromoList::IndexOfDraw(int r, int lastIndex) const {
  if (ads_.empty()) return std::nullopt;
  for (std::size_t i = 0; i < weights_.size(); ++i)
    if (weights_[i].start <= r && r <= weights_[i].end) return static_cast<int>(i);
  if (lastIndex >= 0 && lastIndex < static_cast<int>(ads_.size())) return lastIndex;
  return 0;
}

std::optional<int> CrossPromoList::PickIndex(engine::Random& random, int lastIndex) const {
  if (ads_.empty()) return std::nullopt;
  return IndexOfDraw(random.Range(0, totalWeight_), lastIndex);
}

}  // namespace Tovrik
