/*
 * Serves VIP levels from a shared list filled on first use from the game data, and reads the coin
 * bonus text of a level. Loading by primary key bypasses that list and queries the player database
 * instead.
 */
#include "src/data/vip/DBVIPInfo.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>
#include <string_view>

#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/ModelRow.h"
#include "src/data/vip/vip_info.h"
#include "src/core/StringParse.h"

namespace {

// The whole trimmed text must be a number: " 12.5 " gives 12.5, while "12%" fails because a
// character is left over.
bool ParsePercent(std::string_view text, double& out) {
  text = StringParse::Trim(text);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

DBVIPInfo::List& DBVIPInfo::GetAllVIPInfo() {
  auto& list = db::Catalogue<DBVIPInfo>::Items();
  // Emptiness is the only sign of an unfilled list, so a table without rows is queried again on
  // each call.
  if (!list.empty()) return list;
  db::Select<vip_info>().ForEach(DatabaseManager::GameData(), [&](const vip_info& row) {
    auto model = std::make_shared<DBVIPInfo>();
    db::RowToModel(row, *model);
    list.push_back(std::move(model));
  });
  return list;
}

std::shared_ptr<DBVIPInfo> DBVIPInfo::GetVIPInfo(int _vip_id) {
  for (const auto& item : GetAllVIPInfo()) {
    if (item->vip_id == _vip_id) return item;
  }
  return Create();
}

std::shared_ptr<DBVIPInfo> DBVIPInfo::Create() {
  return std::make_shared<DBVIPInfo>();
}

std::shared_ptr<DBVIPInfo> DBVIPInfo::Create(int primarykey) {
  auto model = std::make_shared<DBVIPInfo>();
  model->Init(primarykey);
  return model;
}

bool DBVIPInfo::Init(int primarykey) {
  db::ReadInto(DatabaseManager::Player(),
               db::Select<vip_info>().Where(&vip_info::vip_id, primarykey), *this);
  return true;
}

DBVIPInfo::CoinBonus DBVIPInfo::GetCoinBonus() const {
  CoinBonus bonus;
  if (!dcnatk_bonus) return bonus;
  const std::string_view text = *dcnatk_bonus;
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return bonus;
  // "10,5" gives sniper 10 and brawl 5. A text without a comma has already returned quietly; a
  // second comma or a bad number is logged.
  if (text.find(',', comma + 1) != std::string_view::npos ||
      !ParsePercent(text.substr(0, comma), bonus.sniper) ||
      !ParsePercent(text.substr(comma + 1), bonus.brawl)) {
    spdlog::warn("[data] VIP level {} has an unreadable coin bonus \"{}\"; no bonus", vip_id, text);
    // A fresh value is returned because the first number may already be in bonus.
    return CoinBonus{};
  }
  bonus.present = true;
  return bonus;
}
