/*
 * Parses catalogue records into shared products and looks them up by key or by store id. A key
 * lookup searches a cache, then fills the key-to-record map if needed, parses the record and
 * caches the product. GetAllInAppUnits runs each record through the main cache, so its list shares
 * objects with the single lookups, and FindByIdentifier searches that list. The caches belong to
 * the current process, so these lookups need one.
 */
#include "src/shop/catalogue/InAppUnit.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/shop/catalogue/InAppPlist.h"

namespace {

constexpr std::size_t kMinFields = 9;
// A count, not an index: the optional tenth field is read at index 9.
constexpr std::size_t kProductTypeField = 10;

InAppUnit::Caches& State() {
  return core::ProcessSingleton<InAppUnit::Caches>::Get();
}

std::optional<int> Number(const std::string& key, const std::string& field, const char* what) {
  const auto value = StringParse::ToInt(field);
  if (!value) {
    spdlog::error("[shop] catalogue record {}: {} \"{}\" is not a number; product left out", key,
                  what, field);
  }
  return value;
}

}  // namespace

// Empty pieces are dropped, so "a,,b" gives two parts and an empty text gives none. An empty
// separator returns the whole text as one part.
std::vector<std::string> InAppUnit::ComponentsSeparatedByString(const std::string& text,
                                                                const std::string& separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    if (!text.empty()) parts.push_back(text);
    return parts;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t at = text.find(separator, start);
    const std::size_t end = at == std::string::npos ? text.size() : at;
    if (end > start) parts.push_back(text.substr(start, end - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  return parts;
}

void InAppUnit::LoadPlist() {
  auto& map = State().inAppPlistData;
  // A filled map is taken as complete, so the records are read into it once.
  if (!map.empty()) return;
  for (const auto& record : InAppPlist::strInApp()) {
    const auto fields = ComponentsSeparatedByString(record, ",");
    if (!fields.empty()) map[fields.front()] = record;
  }
}

std::shared_ptr<InAppUnit> InAppUnit::Create() {
  return std::make_shared<InAppUnit>();
}

std::string InAppUnit::GetIdentifier(const std::string& resourceType, const std::string& price) {
  return engine::Process::Current().platform().AppId() + "." + resourceType + price;
}

// Up to three parts are treated as one amount whose resource number comes from the type: "300" for
// coins becomes "1,300". With four or more, the position decides: "70-700-7000-2375" becomes
// "3,70;1,700;3,7000", and the fourth part is left for Parse to read as the creature.
std::string InAppUnit::GetAmountValue(const std::string& amount, const std::string& resourceType) {
  const auto parts = ComponentsSeparatedByString(amount, "-");
  if (parts.size() <= 3) {
    if (resourceType.find("coins") != std::string::npos) return "1," + amount;
    if (resourceType.find("bucks") != std::string::npos) return "3," + amount;
    if (resourceType.find("foods") != std::string::npos) return "2," + amount;
    // The "noads" record, with amount 0, ends up here. InAppGrant returns for that type before it
    // uses a pair.
    return "1,100";
  }
  std::string typed;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    switch (i) {
      case 0:
        typed += "3," + parts[i];
        break;
      case 1:
        typed += ";1," + parts[i];
        break;
      case 2:
        typed += ";3," + parts[i];
        break;
      case 3:
        break;  // the creature id
      case 4:
        typed += ";4," + parts[i];
        break;
      default:
        typed += ";";
        break;
    }
  }
  return typed;
}

// Gives null as soon as a needed number is unreadable, so a half-filled product never reaches a
// cache.
std::shared_ptr<InAppUnit> InAppUnit::Parse(const std::string& key, const std::string& record) {
  const auto fields = ComponentsSeparatedByString(record, ",");
  if (fields.size() < kMinFields) {
    spdlog::error("[shop] catalogue record {} has {} fields, needs {}; product left out", key,
                  fields.size(), kMinFields);
    return nullptr;
  }
  const auto sort = Number(key, fields[7], "sort order");
  const auto shown = Number(key, fields[8], "shown flag");
  // Records with nine fields count as product type 1. A tenth field that is present but not a
  // number rejects the record.
  const auto kind = fields.size() >= kProductTypeField
                        ? Number(key, fields[kProductTypeField - 1], "product type")
                        : std::optional<int>(1);
  if (!sort || !shown || !kind) return nullptr;

  auto unit = Create();
  unit->inAppName = key;
  unit->strDisplayName = fields[1];
  unit->price_current = fields[2];
  unit->resource_type = fields[4];
  unit->amount_current = GetAmountValue(fields[3], unit->resource_type);
  unit->amount_original = GetAmountValue(fields[6], unit->resource_type);
  unit->animationId = 0;
  unit->price_original = fields[5];
  unit->sort_order = *sort;
  unit->show_unit = *shown != 0;
  unit->price_local = "0";
  unit->currencyType = "0";
  unit->product_type = static_cast<std::uint8_t>(*kind);
  unit->isPurchaseUnitByAds = false;
  const auto parts = ComponentsSeparatedByString(fields[3], "-");
  if (parts.size() > 3) {
    const auto creature = Number(key, parts[3], "creature id");
    if (!creature) return nullptr;
    // Creature id 0 becomes -1, the same value a product without a creature has by default.
    unit->in_app_product = *creature == 0 ? -1 : *creature;
  }
  unit->identifier = GetIdentifier(unit->resource_type, unit->price_current);
  return unit;
}

// Keys are compared with the given cache only, so each cache builds its own object for the same
// key. Failures are not cached: asking again for an unknown key searches and logs again.
InAppUnit::Ptr InAppUnit::FindOrParse(List& cache, const std::string& key) {
  for (const auto& unit : cache) {
    if (unit->inAppName == key) return unit;
  }
  LoadPlist();
  const auto& map = State().inAppPlistData;
  const auto it = map.find(key);
  if (it == map.end()) {
    spdlog::error("[shop] \"{}\" is not a catalogue key; no product", key);
    return nullptr;
  }
  auto unit = Parse(key, it->second);
  if (!unit) return nullptr;
  cache.push_back(unit);
  return unit;
}

InAppUnit::Ptr InAppUnit::CreateInAppUnitNormal(const std::string& key) {
  return FindOrParse(State().allInAppUnit, key);
}

InAppUnit::Ptr InAppUnit::LoadInAppForIdentifier(const std::string& key) {
  return CreateInAppUnitNormal(key);
}

InAppUnit::Ptr InAppUnit::PopulateAllInappUnit(const std::string& key) {
  return FindOrParse(State().allInAppHolder, key);
}

const InAppUnit::List& InAppUnit::GetAllInAppUnits() {
  auto& state = State();
  if (state.allUnitsBuilt) return state.allUnits;
  // Set before the loop, so the list is built once per run and records that fail to parse stay out
  // of it.
  state.allUnitsBuilt = true;
  for (const auto& record : InAppPlist::strInApp()) {
    // The key is the text before the first comma, which matches the first field LoadPlist uses as
    // the map key.
    const auto key = record.substr(0, record.find(','));
    if (auto unit = LoadInAppForIdentifier(key)) state.allUnits.push_back(unit);
  }
  // Two products under one store id cannot be told apart by the store: whoever looks a purchase
  // up by its id gets the first of them.
  for (std::size_t i = 0; i < state.allUnits.size(); ++i) {
    for (std::size_t j = i + 1; j < state.allUnits.size(); ++j) {
      if (state.allUnits[i]->identifier == state.allUnits[j]->identifier) {
        spdlog::warn("[shop] catalogue keys {} and {} share the store id {}",
                     state.allUnits[i]->inAppName, state.allUnits[j]->inAppName,
                     state.allUnits[i]->identifier);
      }
    }
  }
  return state.allUnits;
}

InAppUnit::Ptr InAppUnit::FindByIdentifier(const std::string& identifier) {
  for (const auto& unit : GetAllInAppUnits()) {
    if (unit->identifier == identifier) return unit;
  }
  return nullptr;
}

InAppUnit::List InAppUnit::LoadInAppForList(const std::vector<std::string>& keys, int length) {
  // A negative length gives an empty list, and one beyond the number of keys is cut to it.
  const int count = std::clamp(length, 0, static_cast<int>(keys.size()));
  // Drawn once per call, so the whole list runs in one direction. The draw changes the order, not
  // the choice: length 2 of a, b, c gives a, b or b, a.
  const bool forward = engine::Process::Current().random().Range(0, 2) == 1;
  List list;
  for (int n = 0; n < count; ++n) {
    const int i = forward ? n : count - 1 - n;
    if (auto unit = CreateInAppUnitNormal(keys[static_cast<std::size_t>(i)])) list.push_back(unit);
  }
  return list;
}

InAppUnit::List InAppUnit::LoadInAppForList(const std::string& commaSeparatedKeys) {
  const auto keys = ComponentsSeparatedByString(commaSeparatedKeys, ",");
  return LoadInAppForList(keys, static_cast<int>(keys.size()));
}
