#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Names shared by every part of the game: preference keys, resource folders, bot and fighter names,
// a few fixed numbers, and small shared operations. Keys are written exactly as they are stored,
// misspellings included.
class Constants {
 public:
  // Fixed numbers.
  static constexpr int divideValue = 1;
  static constexpr int HealthMultiplier = 10;  // battle health bars show health x 10
  static constexpr float FastBattle = 1.8f;
  static constexpr int MaxPlayCount = 10;
  static constexpr int MaxIsland = 10;                 // arena maps
  static constexpr int IntAdCountStart = 100000;       // base of the reported ad counters
  static constexpr int BreachLevelStartNo = 10991000;  // base of the reported Breach level number

  // Names of arena bots, and of fighters when a creature's fighter row is made.
  static constexpr std::array<const char*, 21> BotName = {
      "Jack",    "Harold", "Marrie", "Thomas",  "Ryan",     "Robert", "Sanchez",
      "Annie",   "Sara",   "Sean",   "Alice",   "Mellissa", "Jane",   "Taylor",
      "Russell", "Lee",    "Julian", "Freddie", "Ahmed",    "Imran",  "Karen"};
  static constexpr std::array<const char*, 6> allFighterName = {"Soi",  "MiKe", "Gigi",
                                                                "Furu", "Kuku", "Mikeey"};

  // Preference keys.
  static constexpr const char* dbVersionString = "DBversion";
  static constexpr const char* SelectedProductId = "SelectedProdcutId";
  static constexpr const char* numberOfSessionPlayedKey = "numberOfSessionPlayed";
  static constexpr const char* firstTimePlayTimeStamp = "firstTimePlayTimeStamp";
  static constexpr const char* sessionStartTimeStamp = "sessionStartTimeStamp";
  static constexpr const char* profileCharacterKey = "profileCharacter";
  static constexpr const char* profileNameKey = "profileName";
  static constexpr const char* levelUnderWater = "levelUnderWater";
  static constexpr const char* BrawlShooterLevelCountKey = "current_Level_Stillfire";
  static constexpr const char* crossPromoMiniAdCounter = "crossPromoMiniAdCounter";
  static constexpr const char* vibration = "virbration";
  static constexpr const char* sound = "sound";
  static constexpr const char* SessionCounter = "gameOpenCounter";
  static constexpr const char* NoAdsFlag = "NoAdsFlag";
  static constexpr const char* domainId = "DomainId";
  static constexpr const char* iapPanelDirectionTracker = "iapPanelDirectionTracker";
  static constexpr const char* playerLevel = "playerLevel";
  static constexpr const char* startPanelProductPage = "startpanelproductpage";
  static constexpr const char* userName = "username";
  static constexpr const char* chineseVersion = "IsChineseVersion";
  static constexpr const char* totalVictory = "totalVictory";
  static constexpr const char* gamePlayCounterGillstorm = "gamePlayCounter";
  static constexpr const char* adViewCount = "AdViewCount";  // suffix, see GetAdViewCountTag
  static constexpr const char* Player1stTime = "Player1stTime";
  static constexpr const char* previousPlayedGame = "previousPlayed";

  // Attribution event tokens of a completed purchase and of the first open (not read by the game).
  static constexpr const char* attributionPurchaseToken = "dfpur1";
  static constexpr const char* attributionFirstOpenToken = "dfopn1";

  // Resource folders of the packaged assets; each is combined with a file name.
  static constexpr const char* folderResources = "Resources/";
  static constexpr const char* folderResourcesAnimal = "Animal/";
  static constexpr const char* folderResourcesAnimalIcon_Round = "Animal/Icon_Round/";
  static constexpr const char* folderResourcesAnimalIcon = "Animal/Icon/";
  static constexpr const char* folderResourcesAnimalIconChest = "Animal/Icon_Chest/";
  static constexpr const char* folderResourcesAnimalFrontFace = "Animal/FrontFace/";
  static constexpr const char* folderResourcesAnimalAnimation = "Animal/Animation/";
  static constexpr const char* folderResourcesAnimalChooseTeamIcon = "Animal/ChooseTeamIcon/";
  static constexpr const char* folderResourcesImages = "Images/";
  static constexpr const char* folderResourcesImagesElement = "Images/Element/";
  static constexpr const char* folderResourcesImagesElementFlag = "Images/Element/Flag/";
  static constexpr const char* folderResourcesImagesElementIcon = "Images/Element/Icon/";
  static constexpr const char* folderResourcesImagesElementLevelBG = "Images/Element/LevelBG/";
  static constexpr const char* folderResourcesImagesInAppPurchase = "Images/InAppPurchase/";
  static constexpr const char* folderResourcesImagesStore = "Images/Store/";
  static constexpr const char* folderResourcesImagesStoreQuest = "Images/Store/Quest/";
  static constexpr const char* folderResourcesImagesStoreBackground = "Images/Store/Background/";
  static constexpr const char* folderResourcesImagesStoreProductUpdate =
      "Images/Store/ProductUpdate/";
  static constexpr const char* folderResourcesImagesStoreProductUpdateBackground =
      "Images/Store/ProductUpdate/Background/";
  static constexpr const char* folderResourcesImagesStoreIsland = "Images/Store/Island/";
  static constexpr const char* folderResourcesImagesStoreIslandThumbnails =
      "Images/Store/Island/Thumbnails/";
  static constexpr const char* folderResourcesImagesStoreVIP = "Images/Store/VIP/";
  static constexpr const char* folderResourcesImagesStoreVIPIcon = "Images/Store/VIP/Icon/";
  static constexpr const char* folderResourcesImagesStoreVIPAvatar = "Images/Store/VIP/Avatar/";
  static constexpr const char* folderResourcesImagesResourceBar = "Images/ResourceBar/";
  static constexpr const char* folderResourcesImagesButton = "Images/Button/";
  static constexpr const char* folderResourcesImagesRarity = "Images/Rarity/";
  static constexpr const char* folderResourcesImagesRarityBackground = "Images/Rarity/Background/";
  static constexpr const char* folderResourcesImagesFight = "Images/Fight/";
  static constexpr const char* folderResourcesImagesFightWinLoose = "Images/Fight/WinLoose/";
  static constexpr const char* folderResourcesImagesFightMapDesign = "Images/Fight/MapDesign/";
  static constexpr const char* folderResourcesProductLand = "Images/ProductLand/";
  static constexpr const char* folderResourcesFarmLand = "Images/Farm/";
  static constexpr const char* folderImagesFight = "Images/Fight/";
  static constexpr const char* folderImagesFightStage = "Images/Fight/Stage/";
  static constexpr const char* folderImagesFightLowResulation = "Images/Fight/LowResulation/";

  // `length` different bot names in random order (at most the 21 there are; a larger count gives
  // all of them).
  static std::vector<std::string> GetBotNameList(int length);
  // "PlayCount" followed by the map index: the games-played counter of one arena map.
  static std::string GetMapIndexKey(int mapIndex);
  // Arena rewards grow with the map: score x (mapIndex + 1).
  static int CoinLevelMultiplier(int score, int mapIndex);
  // The creature id followed by "AdViewCount".
  static std::string GetAdViewCountTag(int productId);

  // A weighted random pick: r = sum of weights x u, u uniform in [0, 1); the first element whose
  // running total reaches r. An empty sequence gives the empty (value-initialised) element.
  template <class Sequence, class WeightSelector>
  static auto RandomElementByWeight(const Sequence& sequence, WeightSelector weightSelector) {
    using Element = std::decay_t<decltype(*std::begin(sequence))>;
    std::vector<Element> list(std::begin(sequence), std::end(sequence));
    float sum = 0;
    for (const auto& element : list) sum += static_cast<float>(weightSelector(element));
    const float r = sum * static_cast<float>(UnitRandom());
    float running = 0;
    for (const auto& element : list) {
      running += static_cast<float>(weightSelector(element));
      if (r <= running) return element;
    }
    return Element{};
  }

  // Shuffles the `count` elements of `list` from index `first` in place (Fisher-Yates from the
  // end).
  template <class List>
  static void Shuffle(List& list, int first, int count) {
    while (count > 1) {
      const int k = RandomIndex(count);
      --count;
      using std::swap;
      swap(list[static_cast<std::size_t>(first + k)],
           list[static_cast<std::size_t>(first + count)]);
    }
  }

 private:
  // Draws of the run's random source (seedable, so runs repeat).
  static double UnitRandom();
  static int RandomIndex(int count);
};
