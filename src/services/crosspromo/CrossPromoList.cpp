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

// Weights are counts of draws: negative ones count as 0, huge ones as a million.
int Weight(long long value) {
  return value < 0 ? 0 : static_cast<int>(std::min<long long>(value, 1'000'000));
}

// Reads the entries straight from the text, without building the whole document first: a list of
// many thousand entries costs one pass and one entry object each. Only the root object's "ads"
// array and the members of its objects are looked at; a later "ads" member replaces an earlier
// one and a later member of an entry replaces an earlier one, as in a document read.
class EntriesReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<CrossPromoAd> entries;
  bool sawAds = false;

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t value) override {
    if (InEntryMember() && key_ == "clipWeight") entry_.clipWeight = Weight(value);
    return Scalar();
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (InEntryMember() && key_ == "clipWeight")
      entry_.clipWeight =
          Weight(static_cast<long long>(std::min<number_unsigned_t>(value, 1u << 30)));
    return Scalar();
  }
  bool number_float(number_float_t, const string_t&) override {
    if (InEntryMember() && key_ == "clipWeight") entry_.clipWeight = 0;
    return Scalar();
  }
  bool string(string_t& value) override {
    if (InEntryMember()) {
      if (std::string* member = TextMember()) *member = std::move(value);
    }
    return Scalar();
  }
  bool binary(binary_t&) override { return Scalar(); }
  bool key(string_t& name) override {
    if (depth_ == 1) rootKey_ = name;
    if (depth_ == 3 && inEntry_) {
      key_ = std::move(name);
      ClearMember();
    }
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) rootIsObject_ = true;
    if (depth_ == 1) Scalar();  // an "ads" object is no list
    if (depth_ == 2 && inAds_) {
      inEntry_ = true;
      entry_ = CrossPromoAd{};
    }
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    if (depth_ == 2 && inEntry_) {
      entries.push_back(std::move(entry_));
      inEntry_ = false;
    }
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 1 && rootIsObject_ && rootKey_ == "ads") {
      inAds_ = true;
      sawAds = true;
      entries.clear();
    }
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    if (depth_ == 1) inAds_ = false;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // A value that ends a member of the root: an "ads" that is no array does not count.
  bool Scalar() {
    if (depth_ == 1 && rootKey_ == "ads") {
      sawAds = false;
      entries.clear();
    }
    return true;
  }
  bool InEntryMember() const { return depth_ == 3 && inEntry_; }
  std::string* TextMember() {
    if (key_ == "name") return &entry_.name;
    if (key_ == "bundleId") return &entry_.bundleId;
    if (key_ == "folder_name") return &entry_.folder_name;
    if (key_ == "storelink") return &entry_.storelink;
    if (key_ == "icon_name") return &entry_.icon_name;
    if (key_ == "videoname") return &entry_.videoname;
    if (key_ == "endcardname") return &entry_.endcardname;
    return nullptr;
  }
  // A repeated member starts from nothing: a value of another kind reads as "" or 0.
  void ClearMember() {
    if (std::string* member = TextMember()) member->clear();
    if (key_ == "clipWeight") entry_.clipWeight = 0;
  }

  int depth_ = 0;
  bool rootIsObject_ = false;
  std::string rootKey_;
  bool inAds_ = false;
  bool inEntry_ = false;
  std::string key_;
  CrossPromoAd entry_;
};

}  // namespace

std::vector<CrossPromoAd> CrossPromoList::ParseEntries(const std::string& jsonText,
                                                       const std::string& source) {
  EntriesReader reader;
  const bool read = nlohmann::json::sax_parse(jsonText, &reader);
  if (!read || !reader.sawAds) {
    spdlog::warn("Cross-promotion list {} is not a JSON object with an \"ads\" array; no entries",
                 source);
    return {};
  }
  return std::move(reader.entries);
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
