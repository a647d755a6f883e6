#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

// Models held in the app state; their classes live in the data layer.
class DBUserInfo;
class ProductData;
class ProductLandData;
class FarmData;
class QuestData;

// A calendar date: day of month, month 1-12, year.
struct Date {
  std::int32_t d = 1;
  std::int32_t m = 1;
  std::int32_t y = 1970;

  // The UTC calendar date of a Unix time in seconds.
  static Date FromUnixTime(std::int64_t seconds);
};

// The A/B bucket that selects the game-data database file.
enum class DomainType { A = 1, B = 2 };

// The hidden developer mode, read from the typed user name.
enum class DeveloperMode { Normal = 0, quilmo = 1, quilmoLv = 2, quilmoLvLoop = 3 };

// The process-wide state of the game: the hand-over area between scenes (the creature chosen for
// the next game, the campaign battle to fight, the panel to open when the home scene returns ...),
// the player's user row and model lists, and the shared operations every part uses (time helpers,
// day differences, the string splitter, the A/B bucket, level counters, the pacing rule).
//
// The one instance belongs to the current run (engine::Process) and is made on first use.
class AppDelegate {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  AppDelegate();
  ~AppDelegate();
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // The run's instance, created (with Init) on the first call.
  static AppDelegate& sharedManager();
  // Reads the screen orientation and the device strings; true.
  bool Init();

  // --- Hand-over state (fields in declaration order) ---
  std::vector<std::shared_ptr<ProductData>> allProductData;          // owned creatures
  std::vector<std::shared_ptr<ProductData>> allResearchProductData;  // eggs
  std::vector<std::shared_ptr<ProductLandData>> allProductLandData;  // lands bought this run
  std::vector<std::shared_ptr<FarmData>> allFarmData;                // farms bought this run
  std::vector<std::shared_ptr<QuestData>> allQuestData;              // quests, catalogue order
  int selectedTankIndex = 0;  // the user row's active_screenid - 1
  bool isFromPanelVictoryIAP = false;
  int selectedBattleTest = 5;
  bool isVillageLevelBattleLevelSame = true;
  bool isGameNodeLoaded = false;
  int gameCountToNextLevel = 10;  // games on one arena map before its next game is a bonus game
  int selectedMap = 0;            // campaign map of the battle about to be fought
  int selectedBattle = 0;         // campaign battle about to be fought
  int selectedBattleType = 0;     // its battle type; the home screens set 1 (campaign)
  int startPanelIndex = -1;       // panel the home scene opens once when it next starts; -1 none
  int selectedSharkId = 0;        // creature chosen for the next Sniper or shooter game
  std::shared_ptr<DBUserInfo> userInfo;  // the player's user row, set by LoadUserInfo
  std::string animalName = "Shark";
  std::string bundleIdentifier;
  bool isPortraitEnable = true;
  int startProductId = 2808;  // the starting creature, also the catalogue lookups' fallback
  bool isNoAdsBtnEnabled = false;
  bool autoLoadBrawl = false;
  int isChineseVersion = 0;  // cache of IsChineseVersion
  std::string ProductBuyPrice;
  int maxLevel = 124;  // highest Sniper level
  int snipeBackToHomeCount = -1;
  bool allSessionSnipeLoad = true;
  bool isInFirstSession = false;
  std::string deviceName = "0";
  std::string deviceOS = "0";
  std::string deviceModel = "0";
  bool isBreachFromHome = false;
  std::string lastInAppClass = "lastInAppClass";

  // Names of two preference keys.
  static constexpr const char* CurrentBrawlLevel = "CurrentBrawlLevel";
  static constexpr const char* CurrentSniperLevel = "CurrentSniperLevel";

  // --- Start-up ---
  // Loads the player's user row, creating the default user and the starting creature on the very
  // first run. The first database access of a run: replaceDBFile is the home start's version check.
  void LoadUserInfo(bool replaceDBFile);
  // Gives a new player the starting creature and selects it; false when it could not be created.
  bool AddDefaultObjects();

  // --- Lists and text ---
  std::vector<std::shared_ptr<ProductData>> GetAllProductDataReverse() const;
  // `text` split on the whole `separator`, empty pieces dropped.
  static std::vector<std::string> ComponentsSeparatedByString(const std::string& text,
                                                              const std::string& separator);
  // The first run of decimal digits in the text; "-1" when there is none.
  static std::string SplitNumberAfterString(const std::string& userName);

  // --- Time ---
  // Signed number of days from dt1 to dt2.
  static int GetNumberOfDaysDifference(Date dt1, Date dt2);
  // The leap-day term of the day number of a date.
  static int GetCountLeapYears(Date d);
  static DateTime ConvertFromUnixTimestamp(double seconds);
  // Whole seconds from 1970-01-01 00:00:00 UTC, fraction dropped.
  static std::int64_t GetUnixTimstamp(DateTime dateTime);
  // The current Unix time in whole seconds (the run's wall clock).
  static std::int64_t GetTime();

  // --- Pacing ---
  // "a,b": true at level a (a >= 1), then every b levels after a. A text that is not two integers
  // answers false (with a log line).
  static bool CheckTagManagerStringTagStatus(int level, const std::string& strTag);
  // Whether the Sniper level just finished shows an interstitial ad.
  static bool CheckTagManagerStringInterestitialTagStatus();

  // --- Preferences ---
  static DomainType GetDomainType();
  static int GetCurrentBrawlLevel();
  static void SetCurrentBrawlLevel(int currentLevel);
  static int GetCurrentSniperLevel();
  static void SetCurrentSniperLevel(int currentLevel);
  static int GetProductBoughtCount();
  static void SetProductBoughtCount(int updatedCount);
  static std::string GetCurrentUserName();
  // The developer mode of the stored user name; the level forms also store the Sniper level.
  static DeveloperMode GetCurrentDeveloperMode();
  // Always -1: no Android version is determined.
  static int GetAndroidOSVersion() { return -1; }
  bool IsChineseVersion();

 private:
  void CreateDefaultUser(SQLite::Database& player);
};
