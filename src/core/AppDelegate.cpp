/*
 * Holds date arithmetic, text splitting, ad pacing and preference accessors, nearly all static and
 * independent of the instance's fields. Lasting values live in engine::PlayerPrefs, so callers
 * agree through the stored keys. The pacing code uses the splitter in two stages: first to pick
 * one pair from a list, then to read the pair's two numbers. Day differences go through DayNumber,
 * which takes its leap-day term from GetCountLeapYears.
 */
#include "src/core/AppDelegate.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "src/core/Constants.h"
#include "src/core/DeveloperSettings.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/core/TagManager.h"

namespace {

// The Sniper level (counted from 0); the key belongs to the Sniper mode.
constexpr const char* kSniperLevelKey = "LSLevel";
constexpr const char* kProductBuyCountKey = "ProductBuyCount";
constexpr const char* kDeviceOsVersionKey = "deviceOsVersion";
constexpr const char* kDeviceNameKey = "deviceName";
constexpr const char* kDeviceModelKey = "deviceModel";

// Day number of a date: 365 y + d + the days of the months before m + the leap days.
int DayNumber(Date date) {
  // February stays at 28 here because GetCountLeapYears adds the leap day; 29 would count it
  // twice.
  static constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
  // The clamp keeps a bad month inside the table: 0 or less counts as January, 13 or more adds all
  // twelve months. March gives 2, so 31 + 28 = 59 days are added.
  const int monthsBefore = std::clamp(date.m, 1, 13) - 1;
  int n = 365 * date.y + date.d;
  for (int i = 0; i < monthsBefore && i < 12; ++i) n += kMonthDays[static_cast<std::size_t>(i)];
  return n + AppDelegate::GetCountLeapYears(date);
}

}  // namespace

Date Date::FromUnixTime(std::int64_t seconds) {
  using namespace std::chrono;
  // Rounds down and not toward zero, so -1 second falls on 1969-12-31 and not on 1970-01-01.
  const sys_days day = floor<days>(sys_seconds(std::chrono::seconds(seconds)));
  const year_month_day ymd(day);
  return Date{static_cast<std::int32_t>(static_cast<unsigned>(ymd.day())),
              static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
              static_cast<std::int32_t>(static_cast<int>(ymd.year()))};
}

// Init reads engine::Screen from the current process, so the run must already hold one when the
// instance is first made.
AppDelegate::AppDelegate() {
  Init();
}

AppDelegate::~AppDelegate() = default;

AppDelegate& AppDelegate::sharedManager() {
  return core::ProcessSingleton<AppDelegate>::Get();
}

bool AppDelegate::Init() {
  const auto& screen = engine::Process::Current().Get<engine::Screen>();
  // A square screen counts as landscape.
  isPortraitEnable = screen.width() < screen.height();
  deviceOS = engine::PlayerPrefs::GetString(kDeviceOsVersionKey, "0");
  deviceName = engine::PlayerPrefs::GetString(kDeviceNameKey, "0");
  deviceModel = engine::PlayerPrefs::GetString(kDeviceModelKey, "0");
  return true;
}

// The vector is new but its pointers are shared, so a change to a creature shows in allProductData
// too.
std::vector<std::shared_ptr<ProductData>> AppDelegate::GetAllProductDataReverse() const {
  return {allProductData.rbegin(), allProductData.rend()};
}

std::vector<std::string> AppDelegate::ComponentsSeparatedByString(const std::string& text,
                                                                  const std::string& separator) {
  std::vector<std::string> pieces;
  // An empty separator is found at every position without moving `start`, so the loop below would
  // never end.
  if (separator.empty()) {
    if (!text.empty()) pieces.push_back(text);
    return pieces;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t found = text.find(separator, start);
    const std::size_t end = found == std::string::npos ? text.size() : found;
    // Neighbouring, leading and trailing separators make empty pieces, which are skipped: "a,,b,"
    // gives "a" and "b". Positions in the result therefore need not match positions in the text.
    if (end > start) pieces.push_back(text.substr(start, end - start));
    if (found == std::string::npos) break;
    start = found + separator.size();
  }
  return pieces;
}

std::string AppDelegate::SplitNumberAfterString(const std::string& userName) {
  // The cast matters for names with non-ASCII bytes: std::isdigit is undefined for negative char
  // values.
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if(userName.begin(), userName.end(), isDigit);
  if (first == userName.end()) return "-1";
  const auto last = std::find_if_not(first, userName.end(), isDigit);
  return std::string(first, last);
}

int AppDelegate::GetCountLeapYears(Date d) {
  // In January and February this year's leap day has not passed yet, so only the years before
  // count. February 2024 gives 505 - 20 + 5 = 490, March 2024 gives 491.
  const int years = d.m <= 2 ? d.y - 1 : d.y;
  return years / 4 - years / 100 + years / 400;
}

int AppDelegate::GetNumberOfDaysDifference(Date dt1, Date dt2) {
  // From 2024-02-28 to 2024-03-01 the month and day terms differ by 60 - 59 = 1 and the leap term
  // by 1, which gives 2 days.
  return DayNumber(dt2) - DayNumber(dt1);
}

AppDelegate::DateTime AppDelegate::ConvertFromUnixTimestamp(double seconds) {
  const auto offset = std::chrono::duration<double>(seconds);
  return DateTime(std::chrono::duration_cast<DateTime::duration>(offset));
}

std::int64_t AppDelegate::GetUnixTimstamp(DateTime dateTime) {
  // Truncates toward zero, so half a second before 1970 gives 0, unlike the rounding down in
  // Date::FromUnixTime.
  return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::int64_t AppDelegate::GetTime() {
  return engine::Process::Current().clock().NowUnix();
}

bool AppDelegate::CheckTagManagerStringTagStatus(int level, const std::string& strTag) {
  const auto pieces = ComponentsSeparatedByString(strTag, ",");
  // The size is checked before indexing, and pieces after the second are ignored.
  const auto a = pieces.size() >= 2 ? StringParse::ToInt(pieces[0]) : std::nullopt;
  const auto b = pieces.size() >= 2 ? StringParse::ToInt(pieces[1]) : std::nullopt;
  if (!a || !b) {
    spdlog::warn("AppDelegate: pacing value \"{}\" is not two integers \"a,b\"; not due", strTag);
    return false;
  }
  // "3,5" is due at levels 3, 8, 13 and so on. With a = 0 this line never matches, and "0,5" is
  // due at 5, 10, 15.
  if (*a >= 1 && level == *a) return true;
  // Widened to long long so that a large negative `a` cannot overflow the subtraction.
  const long long sinceFirst = static_cast<long long>(level) - *a;
  // The test of b must stand before the remainder, as it prevents a division by zero; with b below
  // 1 only level a itself is due.
  return sinceFirst >= 1 && *b >= 1 && sinceFirst % *b == 0;
}

bool AppDelegate::CheckTagManagerStringInterestitialTagStatus() {
  // The stored level counts from 0, while the starts in the pacing list count from 1.
  const int level = engine::PlayerPrefs::GetInt(kSniperLevelKey, 0) + 1;
  // "0,0" is never due, so a list with no matching entry shows no ad.
  std::string chosen = "0,0";
  int previousStart = 0;
  for (const auto& pair :
       ComponentsSeparatedByString(TagManager::GetSnipeInterestitialAdModifier(), ";")) {
    const auto pieces = ComponentsSeparatedByString(pair, ",");
    const auto start = pieces.empty() ? std::nullopt : StringParse::ToInt(pieces[0]);
    if (!start) continue;
    // The last entry that has started wins: with "1,3;10,2" at level 12 the pair "10,2" is chosen,
    // and 12 - 10 = 2 is a multiple of 2, so the ad is due. Each start is compared with the one
    // before it, chosen or not, so the starts must rise through the list.
    if (*start <= level && *start >= previousStart) chosen = pair;
    previousStart = *start;
  }
  return CheckTagManagerStringTagStatus(level, chosen);
}

DomainType AppDelegate::GetDomainType() {
  // Buckets 2 and 4 play the B game data, 1 and 3 (and a bucket not drawn yet) the A data.
  const int bucket = engine::PlayerPrefs::GetInt(Constants::domainId, 0);
  // A stored value outside 1 to 4 also falls to A.
  return (bucket == 2 || bucket == 4) ? DomainType::B : DomainType::A;
}

int AppDelegate::GetCurrentBrawlLevel() {
  return engine::PlayerPrefs::GetInt(CurrentBrawlLevel, 1);
}

void AppDelegate::SetCurrentBrawlLevel(int currentLevel) {
  engine::PlayerPrefs::SetInt(CurrentBrawlLevel, currentLevel);
}

// This key counts from 1 and is separate from kSniperLevelKey, which ad pacing and the developer
// mode use.
int AppDelegate::GetCurrentSniperLevel() {
  return engine::PlayerPrefs::GetInt(CurrentSniperLevel, 1);
}

void AppDelegate::SetCurrentSniperLevel(int currentLevel) {
  engine::PlayerPrefs::SetInt(CurrentSniperLevel, currentLevel);
}

int AppDelegate::GetProductBoughtCount() {
  return engine::PlayerPrefs::GetInt(kProductBuyCountKey, 0);
}

void AppDelegate::SetProductBoughtCount(int updatedCount) {
  engine::PlayerPrefs::SetInt(kProductBuyCountKey, updatedCount);
}

std::string AppDelegate::GetCurrentUserName() {
  return engine::PlayerPrefs::GetString(Constants::userName, "");
}

DeveloperMode AppDelegate::GetCurrentDeveloperMode() {
  const std::string& codeWord = DeveloperSettings::Current().CodeWord();
  const std::string name = GetCurrentUserName();
  // The empty check is needed because find reports an empty word in every name.
  if (codeWord.empty() || name.find(codeWord) == std::string::npos) return DeveloperMode::Normal;
  // The name contains the word, so equal lengths mean the two are equal.
  if (name.size() == codeWord.size()) return DeveloperMode::quilmo;
  // A level form: the code word with a level number, "r" at the end replays that level.
  const auto number = StringParse::ToInt(SplitNumberAfterString(name));
  if (!number || *number < 1) return DeveloperMode::Normal;
  // This getter writes: each call with a level form stores the level again, counted from 0. The
  // code word followed by "12r" stores 11 and answers quilmoLvLoop.
  engine::PlayerPrefs::SetInt(kSniperLevelKey, *number - 1);
  return name.back() == 'r' ? DeveloperMode::quilmoLvLoop : DeveloperMode::quilmoLv;
}

bool AppDelegate::IsChineseVersion() {
  // Once stored, the preference decides; the app id is only examined while the key is absent.
  if (engine::PlayerPrefs::HasKey(Constants::chineseVersion)) {
    isChineseVersion = engine::PlayerPrefs::GetInt(Constants::chineseVersion, 0);
  } else {
    const std::string& appId = engine::Process::Current().platform().AppId();
    isChineseVersion = appId.find("cn") != std::string::npos ? 1 : 0;
    engine::PlayerPrefs::SetInt(Constants::chineseVersion, isChineseVersion);
  }
  return isChineseVersion == 1;
}
