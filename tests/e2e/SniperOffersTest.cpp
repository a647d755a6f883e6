// The offers after a won Sniper mission, in the installed game: the starter pack bought on the test
// store (granted once, also when its answer comes after the panel has gone), and the
// try-a-creature offer: a trial for the next two missions, then owning the creature by ads.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/PrefabName.h"
#include "src/modes/shooting/sniper/screens/PanelVictoryIAP.h"
#include "src/modes/shooting/sniper/screens/TryThisShark.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shell/home/HomeScene.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "src/shop/trial/CreatureTrial.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

using Show = Tovrik::LocalAdMediation::Show;

constexpr int kCoins = 1;
constexpr int kBucks = 3;
constexpr const char* kPlay = "PanelObjective/btnPlay";
constexpr const char* kMission = "PanelObjective/txtLevelNo";
constexpr const char* kOffer = "PanelVictoryIAP";
constexpr const char* kBuy = "PanelVictoryIAP/starterPackItem/btnIAP";
constexpr const char* kBuyLarge = "PanelVictoryIAP/starterPackItem/btnIAPLarge";
constexpr const char* kNext = "PanelVictoryIAP/btnNext";
constexpr const char* kTrialAd = "PanelVictoryIAP/TryThisShark/btnAd";
constexpr const char* kTrialAdLarge = "PanelVictoryIAP/TryThisShark/btnAdLarge";
constexpr const char* kOwnAd = "PanelVictoryIAP/TryThisShark/btnAdSequence";
constexpr const char* kPlayNow = "PanelVictoryIAP/TryThisShark/btnPlay";
constexpr const char* kStoreBuy = "StoreDialog/BuyButton";
constexpr const char* kStoreCancel = "StoreDialog/CancelButton";
constexpr const char* kAdClose = "PlaceholderAd/CloseButton";
// No interstitial after the victory panel and missions that stay in the Sniper after the first.
constexpr const char* kRemote =
    R"({"SpinMeterEnabled": 0, "SnipeInterestitialAdModifier": "9,9", "ChestPanel": 99})";

class SniperOffers : public ::testing::Test {
 protected:
  void StartAtBriefing(const std::string& remote = kRemote) {
    game_.WriteRemoteConfig(remote);
    game_.Start();
    ASSERT_TRUE(game_.WaitFor(kPlay, 10.0f)) << "no briefing: " << game_.lastError();
    engine::PlayerPrefs::SetInt(Constants::SelectedProductId, 2808);
  }
  // The mission won and its victory panel left by its cross: the offer panel follows.
  void WinToOffer() {
    ASSERT_TRUE(game_.Tap(kPlay)) << game_.lastError();
    game_.Step(2);
    ASSERT_TRUE(Longsight::GameManager::Instance()->isGameStarted()) << "Play did not start";
    ASSERT_NE(Longsight::UIManager::Instance()->OpenPanel(Longsight::PrefabName::Victory), nullptr);
    game_.Step(2);
    // From the second mission on, the hourly spin wheel opens over the panel.
    if (game_.Has("VictoryPanel/PanelSpinWheel/btnClose"))
      ASSERT_TRUE(game_.Tap("VictoryPanel/PanelSpinWheel/btnClose"));
    game_.Step(2);
    ASSERT_TRUE(game_.Tap("VictoryPanel/btnCross")) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kOffer, 4.0f)) << "no offer after the victory panel";
    game_.Step(2);
  }
  Longsight::PanelVictoryIAP& Offer() {
    return *engine::GameObject::Find(kOffer)->GetComponent<Longsight::PanelVictoryIAP>();
  }
  long long Wallet(int resid) const { return game_.ResourceAmount(resid).value_or(-1); }
  long long Count(const std::string& sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt64();
  }
  long long Pending() const { return Count("SELECT COUNT(*) FROM iap_purchases WHERE state = 0"); }
  long long Owned(int productId) const {
    return Count("SELECT COUNT(*) FROM my_product WHERE productid = " + std::to_string(productId));
  }
  static int Pref(const char* key, int fallback = 0) {
    return engine::PlayerPrefs::GetInt(key, fallback);
  }
  static std::string ActiveScene() {
    return engine::Process::Current().scenes().activeScene().name();
  }
  // The creature the lookout holds now.
  static int LookoutCreature() {
    auto* player = Longsight::MasterManager::Instance()->playerController();
    return player && player->productInfo ? player->productInfo->productid : 0;
  }
  void NextAd(Show show) { game_.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), show); }
  void WatchAd(const char* button) {
    NextAd(Show::Rewarded);
    ASSERT_TRUE(game_.Tap(button)) << game_.lastError();
    game_.Advance(2.0f);  // on screen for 1 s; the next one loads meanwhile
  }

  testsupport::TempDir dir_{"deepfin-e2e-sniper-offers"};
  e2e::GameRun game_{dir_.path() / "data"};
};

struct Chest {
  int coins, bucks, creature;
};

Chest ChestOf(const InAppUnit& unit) {
  const auto pairs = InAppUnit::ComponentsSeparatedByString(unit.amount_current, ";");
  auto amount = [&](std::size_t i) {
    return std::stoi(InAppUnit::ComponentsSeparatedByString(pairs.at(i), ",").at(1));
  };
  return {amount(1), amount(0), unit.in_app_product};
}

// The chest on offer is bought on the test store: its coins, its bucks and its creature, once, with
// the level raised once; the panel locks and leads home on the new creature's page.
TEST_F(SniperOffers, TheStarterPackIsBoughtAndGrantedOnce) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  ASSERT_NE(Offer().offeredUnit(), nullptr);
  const InAppUnit unit = *Offer().offeredUnit();
  const Chest chest = ChestOf(unit);
  EXPECT_EQ(game_.TextOf("PanelVictoryIAP/starterPackItem/txtIAPValue").value_or(""),
            unit.strDisplayName.substr(0, unit.strDisplayName.find(" Chest")) + " Shark \n + " +
                std::to_string(chest.coins) + " coins");
  const long long coinsBefore = Wallet(kCoins), bucksBefore = Wallet(kBucks);
  ASSERT_EQ(Pref("LSLevel"), 0);

  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  ASSERT_TRUE(game_.TapWhenShown(kStoreBuy, 1.0f)) << game_.lastError();
  game_.Advance(0.5f);  // the store's answer
  EXPECT_EQ(Wallet(kCoins), coinsBefore + chest.coins);
  EXPECT_EQ(Wallet(kBucks), bucksBefore + chest.bucks) << "the starter pack gives its bucks";
  EXPECT_EQ(Owned(chest.creature), 1);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(Pref("LSLevel"), 1);
  EXPECT_TRUE(game_.Has("PanelVictoryIAP/purchaseComplete"));
  EXPECT_FALSE(game_.Has(kNext)) << "the offer locks once bought";
  EXPECT_FALSE(game_.Has(kBuy));
  EXPECT_FALSE(game_.Has(kTrialAd));
  EXPECT_TRUE(AppDelegate::sharedManager().isFromPanelVictoryIAP);

  ASSERT_TRUE(game_.WaitUntil([] { return ActiveScene() == HomeScene::kName; }, 3.5f));
  const int owned = static_cast<int>(AppDelegate::sharedManager().allProductData.size());
  EXPECT_EQ(Pref(Constants::startPanelProductPage, -1), (owned - 1) / 6);
  EXPECT_EQ(Pref("LSLevel"), 1) << "raised once";
  game_.Restart();
  game_.Advance(5.0f);
  EXPECT_EQ(Wallet(kCoins), coinsBefore + chest.coins) << "nothing granted again at the next start";
  EXPECT_EQ(Owned(chest.creature), 1);
}

// A purchase whose answer comes when the offer has gone is not lost: it stays pending, and the next
// start grants all of it once. A cancelled purchase leaves the offer as it was.
TEST_F(SniperOffers, APurchaseAnsweredAfterThePanelWentIsGrantedAtTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  const InAppUnit unit = *Offer().offeredUnit();
  const Chest chest = ChestOf(unit);
  const long long coins = Wallet(kCoins), bucks = Wallet(kBucks);

  ASSERT_TRUE(game_.Tap(kBuy));
  ASSERT_TRUE(game_.TapWhenShown(kStoreCancel, 1.0f));
  game_.Advance(0.5f);
  EXPECT_TRUE(game_.Has(kNext)) << "a cancelled purchase leaves the offer";
  EXPECT_FALSE(game_.Has("PanelVictoryIAP/loadingPanel"));
  EXPECT_EQ(Wallet(kCoins), coins);

  ASSERT_TRUE(game_.Tap(kBuy));
  ASSERT_TRUE(game_.WaitFor(kStoreBuy, 1.0f));
  engine::GameObject::Destroy(*engine::GameObject::Find(kOffer));
  game_.Step(2);
  ASSERT_TRUE(game_.Tap(kStoreBuy));
  game_.Advance(0.5f);
  EXPECT_EQ(Wallet(kCoins), coins) << "nothing granted without the panel";
  EXPECT_EQ(Pending(), 1);

  game_.Restart();
  game_.Advance(5.0f);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(Wallet(kCoins), coins + chest.coins);
  EXPECT_EQ(Wallet(kBucks), bucks + chest.bucks) << "the pending grant gives the bucks too";
  EXPECT_EQ(Owned(chest.creature), 1);
  game_.Restart();
  game_.Advance(5.0f);
  EXPECT_EQ(Wallet(kCoins), coins + chest.coins) << "granted once";
}

// A purchase at the last mission leaves the level there; the chest drawn is one of the ten.
TEST_F(SniperOffers, APurchaseAtTheLastMissionKeepsTheLevel) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  const int last = AppDelegate::sharedManager().maxLevel;
  engine::PlayerPrefs::SetInt("LSLevel", last);
  engine::Process::Current().scenes().LoadScene("Longsight");
  game_.Step(2);  // the scene changes at the end of the frame
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  EXPECT_EQ(Offer().getinappunits().size(), 10u);
  ASSERT_TRUE(game_.Tap(kBuy));
  ASSERT_TRUE(game_.TapWhenShown(kStoreBuy, 1.0f));
  game_.Advance(0.5f);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(Pref("LSLevel"), last);
}

// The edition for China sells no starter pack: no chest on offer and none left out of the trial's
// candidates; the trial and Next work as elsewhere.
TEST_F(SniperOffers, TheEditionForChinaOffersNoStarterPack) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  engine::PlayerPrefs::SetInt("IsChineseVersion", 1);
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  EXPECT_FALSE(game_.Has("PanelVictoryIAP/starterPackItem"));
  EXPECT_TRUE(Offer().getinappunits().empty());
  EXPECT_EQ(Offer().offeredUnit(), nullptr);
  EXPECT_TRUE(game_.Has(kTrialAd));
  ASSERT_TRUE(game_.Tap(kNext));
  game_.Advance(1.0f);
  EXPECT_EQ(Pref("LSLevel"), 1);
}

// One ad lends a creature the player does not own (never a chest's) for the next two missions; the
// third is the player's own again, and the selection holds the player's own creature throughout.
TEST_F(SniperOffers, ATrialLendsTheCreatureForTwoMissions) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  auto& offer = *Offer().trythisshark;
  const int lent = offer.SharkId;
  ASSERT_GT(lent, 0);
  EXPECT_FALSE(ProductData::IsMyProduct(lent));
  for (const auto& unit : Offer().getinappunits()) EXPECT_NE(unit->in_app_product, lent);
  EXPECT_FALSE(game_.Has(kPlayNow));
  NextAd(Show::DismissedEarly);
  ASSERT_TRUE(game_.Tap(kTrialAd));
  game_.Advance(1.2f);
  EXPECT_FALSE(CreatureTrial::Running()) << "a declined ad lends nothing";
  EXPECT_FALSE(game_.Has(kTrialAd)) << "the trial buttons stay away";
  EXPECT_TRUE(game_.Has(kNext));
  ASSERT_TRUE(game_.Tap(kNext));
  game_.Advance(1.0f);
  ASSERT_EQ(ActiveScene(), HomeScene::kName);  // the first mission won leads home

  // The second mission's offer: the trial this time.
  engine::Process::Current().scenes().LoadScene("Longsight");
  game_.Step(2);  // the scene changes at the end of the frame
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  const int lent2 = Offer().trythisshark->SharkId;
  ASSERT_NO_FATAL_FAILURE(WatchAd(kTrialAd));
  EXPECT_TRUE(CreatureTrial::Running());
  EXPECT_TRUE(game_.Has(kPlayNow));
  EXPECT_EQ(Pref(Constants::SelectedProductId), 2808);
  ASSERT_TRUE(game_.Tap(kPlayNow));
  game_.Step(2);
  EXPECT_EQ(game_.TextOf(kMission).value_or(""), "Mission 3");
  EXPECT_EQ(LookoutCreature(), lent2) << "the first mission of the trial";

  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  // During the trial the offer asks to own the creature; Next plays on.
  EXPECT_TRUE(game_.Has(kOwnAd));
  ASSERT_TRUE(game_.Tap(kNext));
  game_.Step(2);
  EXPECT_EQ(LookoutCreature(), lent2) << "the second mission of the trial";
  EXPECT_FALSE(CreatureTrial::Running());

  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  ASSERT_TRUE(game_.Tap(kNext));
  game_.Step(2);
  EXPECT_EQ(LookoutCreature(), 2808) << "the player's own creature again";
  EXPECT_EQ(Pref(Constants::SelectedProductId), 2808);
}

// During a trial the offer owns the lent creature after "adcountbystar" x its stars ads in a row,
// counting down on its button; a declined ad neither counts nor resets.
TEST_F(SniperOffers, OwningTheLentCreatureTakesItsAdsInARow) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing(
      R"({"SpinMeterEnabled": 0, "SnipeInterestitialAdModifier": "9,9", "ChestPanel": 99,
          "adcountbystar": 2, "ForcedCrossPromoIndices": "999"})"));
  engine::PlayerPrefs::SetInt("LSLevel", 3);  // a mission that stays in the Sniper
  engine::Process::Current().scenes().LoadScene("Longsight");
  game_.Step(2);  // the scene changes at the end of the frame
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  const int lent = Offer().trythisshark->SharkId;
  ASSERT_NO_FATAL_FAILURE(WatchAd(kTrialAd));
  ASSERT_TRUE(game_.Tap(kPlayNow));
  game_.Step(2);

  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  const int stars = DBProductInfo::GetProductInfo(lent)->star;
  const int goal = 2 * stars;
  EXPECT_EQ(Offer().trythisshark->totalAdsToSee, goal);
  EXPECT_EQ(game_.TextOf(std::string(kOwnAd) + "/Text").value_or(""),
            "  " + std::to_string(goal) + " Videos");
  NextAd(Show::DismissedEarly);
  ASSERT_TRUE(game_.Tap(kOwnAd));
  game_.Advance(2.0f);
  EXPECT_EQ(Offer().trythisshark->currentAdNumber, 0);
  for (int watched = 1; watched <= goal; ++watched) {
    ASSERT_NO_FATAL_FAILURE(WatchAd(kOwnAd));
    if (watched < goal)
      EXPECT_EQ(game_.TextOf(std::string(kOwnAd) + "/Text").value_or(""),
                "  " + std::to_string(goal - watched) + " Videos");
  }
  EXPECT_EQ(Owned(lent), 1);
  EXPECT_FALSE(game_.Has(kOwnAd));
  EXPECT_TRUE(game_.Has(kPlayNow));
  ASSERT_TRUE(game_.Tap(kPlayNow));
  game_.Step(2);
  EXPECT_EQ(LookoutCreature(), lent);  // the trial's second mission
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  ASSERT_TRUE(game_.Tap(kNext));
  game_.Step(2);
  EXPECT_EQ(LookoutCreature(), lent) << "owned: the player's creature now";
  EXPECT_EQ(Pref(Constants::SelectedProductId), lent);
}

// With "GameOverPanelSniper2" 1 the large buy and trial buttons neither show nor answer; with no
// creature left to lend the trial offer is not shown at all.
TEST_F(SniperOffers, LargeButtonsAndAnOfferWithNothingToLend) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing(
      R"({"SpinMeterEnabled": 0, "SnipeInterestitialAdModifier": "9,9", "ChestPanel": 99,
          "GameOverPanelSniper2": 1})"));
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  EXPECT_FALSE(game_.Has(kBuyLarge));
  EXPECT_FALSE(game_.Has(kTrialAdLarge));
  EXPECT_FALSE(game_.Tap(kTrialAdLarge));
  EXPECT_TRUE(game_.Has(kTrialAd));
  ASSERT_TRUE(game_.Tap(kNext));
  game_.Advance(1.0f);

  // Every creature but the chests' owned: nothing left to lend.
  std::vector<int> chests;
  for (int i = 1; i <= 10; ++i)
    chests.push_back(
        InAppUnit::LoadInAppForIdentifier("chest" + std::to_string(i))->in_app_product);
  for (const int id : CreatureTrial::Candidates(chests))
    ASSERT_NE(ProductData::CreateProductInDatabase(id, false, 1, ""), nullptr) << id;
  ASSERT_TRUE(CreatureTrial::Candidates(chests).empty());
  engine::Process::Current().scenes().LoadScene("Longsight");
  game_.Step(2);  // the scene changes at the end of the frame
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  ASSERT_NO_FATAL_FAILURE(WinToOffer());
  EXPECT_FALSE(game_.Has("PanelVictoryIAP/TryThisShark"));
  EXPECT_TRUE(game_.Has(kBuy)) << "the starter pack is still offered";
  EXPECT_TRUE(game_.Has(kNext));
}

}  // namespace

namespace {

std::filesystem::path Script(const char* name) {
  return std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e" / name;
}

// The chest the player database holds one of (the starter pack's); null when none.
InAppUnit::Ptr OwnedChest(const std::filesystem::path& data) {
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  InAppUnit::Ptr found;
  for (int i = 1; i <= 10; ++i) {
    auto unit = InAppUnit::LoadInAppForIdentifier("chest" + std::to_string(i));
    SQLite::Statement owned(db, "SELECT COUNT(*) FROM my_product WHERE productid = ?");
    owned.bind(1, unit->in_app_product);
    if (owned.executeStep() && owned.getColumn(0).getInt() > 0) found = unit;
  }
  return found;
}

long long Amount(const std::filesystem::path& data, int resid) {
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  SQLite::Statement amount(db, "SELECT amount FROM resources WHERE resid = ?");
  amount.bind(1, resid);
  return amount.executeStep() ? amount.getColumn(0).getInt64() : -1;
}

// Mission 1 won and its reward doubled, then the offer's chest bought on the test store: its coins,
// bucks and creature in the player database, nothing left pending, the level raised once.
TEST(SniperOffersRoad, TheStarterPackIsBoughtFromAVictory) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-pack"};
  const auto shots = e2e::ShotDir(dir, "sniper-starter-pack");
  const auto data = dir.path() / "data";
  const long long bucks = [&] {
    e2e::GameRun fresh(dir.path() / "fresh");
    fresh.Start();
    fresh.Step();
    fresh.End();
    return fresh.ResourceAmount(kBucks).value_or(-1);
  }();
  ASSERT_EQ(e2e::PlayScript(Script("sniper-starter-pack.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"01-offer.png", "03-purchase-complete.png", "04-home.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  const InAppUnit::Ptr chest = OwnedChest(data);
  ASSERT_NE(chest, nullptr) << "no chest creature bought";
  const Chest bought = ChestOf(*chest);
  EXPECT_EQ(Amount(data, kCoins), 1800 + 2 * 15 + bought.coins);
  EXPECT_EQ(Amount(data, kBucks), bucks + bought.bucks);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 1);
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM iap_purchases WHERE state = 0").getInt(), 0);
  reader.End();
}

// Mission 1 won, the trial's video watched and Play: home, with a creature the player does not own
// lent for the next two missions and the player's own creature still selected.
TEST(SniperOffersRoad, TheTrialIsTakenFromAVictory) {
  testsupport::TempDir dir{"deepfin-e2e-sniper-trial"};
  const auto shots = e2e::ShotDir(dir, "sniper-trial");
  const auto data = dir.path() / "data";
  ASSERT_EQ(e2e::PlayScript(Script("sniper-trial.txt"), data, shots), 0)
      << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-trial-granted.png", "03-home.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CreatureTrial::tryingsharkBool, 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CreatureTrial::trythissharkCount, -1), 0);
  const int lent = engine::PlayerPrefs::GetInt(CreatureTrial::trythissharkID, 0);
  EXPECT_GT(lent, 0);
  EXPECT_FALSE(ProductData::IsMyProduct(lent));
  EXPECT_NE(engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0), lent);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 1);
  reader.End();
}

}  // namespace
