/*
 * Logs the parts of a date, and works out a retention day from Unix times kept in the preferences,
 * with helpers for the day difference and the padding of its number.
 */
#include "src/shell/widgets/Test.h"

#include <cstdlib>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"

namespace {

int DaysBetween(std::int64_t fromUnix, std::int64_t toUnix) {
  return AppDelegate::GetNumberOfDaysDifference(Date::FromUnixTime(fromUnix),
                                                Date::FromUnixTime(toUnix));
}

std::string TwoDigits(int days) {
  const std::string number = std::to_string(days);
  // 7 becomes "07" and 12 stays "12"; a negative number is left unpadded.
  return days >= 0 && days <= 9 ? "0" + number : number;
}

}  // namespace

void Test::ShowDateTime(std::int64_t t) {
  const Date date = Date::FromUnixTime(t);
  Log::L("Day :" + std::to_string(date.d));
  Log::L("Mon :" + std::to_string(date.m));
  Log::L("Year :" + std::to_string(date.y));
}

void Test::SetGameRetentionData() {
  const std::int64_t now = AppDelegate::GetTime();
  const int last = engine::PlayerPrefs::GetInt("lastTimeRetentionTimeStamp", 0);
  // Zero stands for no stored time and skips the comparison. A stamp from the same day ends the
  // method here, before the first-open time is stored or a retention day logged.
  if (last != 0) {
    const int lastDiff = std::abs(DaysBetween(last, now));
    Log::L("lastRetentionDayDiff :" + std::to_string(lastDiff));
    if (lastDiff == 0) return;
  }
  // Written only when the key is absent, so later calls count from the same first day. It must
  // come before the read below, whose default of 0 would count from 1970.
  if (!engine::PlayerPrefs::HasKey("firstOpenTimeStamp"))
    engine::PlayerPrefs::SetInt("firstOpenTimeStamp", static_cast<int>(now));
  const int days = DaysBetween(engine::PlayerPrefs::GetInt("firstOpenTimeStamp", 0), now);
  Log::L("retentionDay" + std::to_string(days));
  Log::L("retentionEventName" + std::string("retentionDay") + TwoDigits(days));
}
