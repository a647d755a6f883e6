/*
 * Keeps the VIP total in the single row with id 1, creating it on the first addition.
 */
#include "src/data/vip/VipPointsRecord.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include "engine/prefs/PrefStore.h"
#include "src/data/db/DatabaseManager.h"

namespace {

constexpr const char* kVipPointKey = "VIPPoint";

SQLite::Database& Player() {
  return DatabaseManager::Player();
}

}  // namespace

void VipPointsRecord::Add(int points) {
  SQLite::Database& player = Player();
  // Once the row exists the insert is ignored, so the preference counts only once.
  SQLite::Statement seed(player, "INSERT OR IGNORE INTO vip_points (id, total) VALUES (1, ?)");
  seed.bind(1, engine::PlayerPrefs::GetInt(kVipPointKey, 0));
  seed.exec();
  // SQLite adds in 64 bits before the limits apply: 2147483600 + 100 is stored as 2147483647, and
  // 5 - 10 as 0.
  SQLite::Statement add(player,
                        "UPDATE vip_points SET total = MAX(0, MIN(total + ?, 2147483647)) "
                        "WHERE id = 1");
  add.bind(1, points);
  add.exec();
}

std::optional<int> VipPointsRecord::Total() {
  try {
    SQLite::Database& player = Player();
    SQLite::Statement query(player, "SELECT total FROM vip_points WHERE id = 1");
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[data] VIP points of the player file not read: {}", e.what());
    return std::nullopt;
  }
}
