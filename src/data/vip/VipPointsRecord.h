#pragma once

#include <optional>

// The running total of VIP points in the player file (table vip_points, shipped with the player
// file and added to older ones when they are opened). A purchase record adds the coins it bought
// here, in the record's own transaction, so the points are saved exactly when the purchase is;
// the "VIPPoint" preference mirrors this total (the VIP status sets it from here, it never adds to
// it on its own), so a run that stops between the two loses nothing and doubles nothing.
class VipPointsRecord {
 public:
  // Adds points to the total (capped at the int range). The first addition starts the total from
  // the stored "VIPPoint", so the points of players from before the record are kept. Runs inside
  // the caller's transaction; throws SQLite::Exception when the write fails.
  static void Add(int points);
  // The total, when any purchase has been recorded; none before the first one or when the player
  // file cannot be read (with a log line).
  static std::optional<int> Total();
};
