// The creature detail panel and the evolve screen in the installed game: a tap on the showcase
// creature opens the panel, whose buttons follow the level cap; its evolve opens panel 105 over it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/models/CreatureSkin.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/village/upgrade/ProductEvolve.h"
#include "src/village/upgrade/ProductUpgrade3.h"
#include "src/village/upgrade/RotateCharacter.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kCoins = 1;
constexpr const char* kHub = "StartPanelFight/btnPlay";
constexpr const char* kSlot = "StartPanelProduct/1";
constexpr const char* kPanel = "ProductUpgrade3";
constexpr const char* kLevel = "ProductUpgrade3/Header/txtProductLevel";
constexpr const char* kLevelUp = "ProductUpgrade3/btnLevelUp";
constexpr const char* kCost = "ProductUpgrade3/btnLevelUp/txtLevelUpCoinCost";
constexpr const char* kEvolve = "ProductUpgrade3/btnEvolve";
constexpr const char* kMax = "ProductUpgrade3/maxLevel";
constexpr const char* kPrev = "ProductUpgrade3/btnPrev";
constexpr const char* kNext = "ProductUpgrade3/btnNext";
constexpr const char* kClose = "ProductUpgrade3/btnCross";
constexpr const char* kScreen = "ProductEvolve";
constexpr const char* kScreenEvolve = "ProductEvolve/Box/btnEvolve";
constexpr const char* kShortfall = "AdRequestPanel";

class CreatureUpgrade : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-creature"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game_)); }

  static StartPanelProduct& Showcase() { return *StartPanelProduct::Instance(); }
  static ProductData& Shark() { return *Showcase().selectedFightersData[0]; }

  // Puts the starting creature at a level and tier, in the file as in memory.
  static void Grow(int level, int tier) {
    ProductData& p = Shark();
    p.myProduct->my_level = level;
    p.myProduct->my_tier = tier;
    p.myProduct->UpdateDatabase();
    p.myFighter->fighter_level = level;
    p.myFighter->UpdateDatabase();
    p.SetUpdateInfo();
  }
  static void SetCoins(int amount) {
    ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, amount));
  }

  void OpenPanel() {
    ASSERT_TRUE(game_.Tap(kSlot)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kPanel, 0.5f)) << "a tap on the creature opened no detail panel";
    game_.Step();
  }
  void OpenEvolveScreen() {
    ASSERT_TRUE(game_.Tap(kEvolve)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kScreen, 0.5f)) << "the evolve button opened no evolve screen";
    game_.Step();
  }

  int Query(const std::string& sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt();
  }
  int MyLevel() const { return Query("SELECT my_level FROM my_product WHERE productid = 2808"); }
  int MyTier() const { return Query("SELECT my_tier FROM my_product WHERE productid = 2808"); }
  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  std::string Text(const std::string& path) const { return game_.TextOf(path).value_or("?"); }
  long Events(const std::string& name) const {
    const auto events = game_.AnalyticsEvents();
    return std::count(events.begin(), events.end(), name);
  }
};

// One level below the cap, a level-up pays its coins, raises the level in the file and turns the
// panel to its evolve state with the level text at "cap/cap".
TEST_F(CreatureUpgrade, TheLastLevelUpBelowTheCapTurnsThePanelToEvolve) {
  Grow(9, 0);
  const float homeFieldOfView = engine::Camera::main()->fieldOfView;
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  EXPECT_EQ(Text("ProductUpgrade3/Header/txtProductName"), "Blue Shark");
  EXPECT_EQ(Text(kLevel), "9/10");
  EXPECT_EQ(Text("ProductUpgrade3/btnLevelUp/Text"), "Level Up");
  EXPECT_EQ(Text(kCost), "7");
  EXPECT_TRUE(game_.Has(kLevelUp));
  EXPECT_FALSE(game_.Has(kEvolve));
  EXPECT_FALSE(game_.Has(kMax));
  // The starting creature has one star; it is alone in the showcase: no browsing.
  EXPECT_TRUE(game_.Has("ProductUpgrade3/Header/Stars/star1"));
  EXPECT_FALSE(game_.Has("ProductUpgrade3/Header/Stars/star2"));
  EXPECT_FALSE(game_.Has(kPrev));
  EXPECT_FALSE(game_.Has(kNext));
  EXPECT_NE(Showcase().selectedFighters3D[0]->GetComponent<RotateCharacter>(), nullptr);
  EXPECT_FALSE(game_.Has("StartPanelProduct/2")) << "the slot tiles stayed over the panel";
  // A finger dragged sideways turns the model; closing puts it back as it stood.
  engine::Transform& model = Showcase().selectedFighters3D[0]->transform();
  const float facing = model.eulerAngles().y;
  ASSERT_TRUE(game_.Drag(kPanel, {300, 0}));
  game_.Step(2);
  EXPECT_GT(std::abs(model.eulerAngles().y - facing), 10.0f) << "the drag did not turn the model";

  const long long coins = Coins();
  ASSERT_TRUE(game_.Tap(kLevelUp)) << game_.lastError();
  EXPECT_EQ(Coins(), coins - 7);
  EXPECT_EQ(MyLevel(), 10);
  EXPECT_EQ(Query("SELECT fighter_level FROM my_fighter WHERE productid = 2808"), 10);
  EXPECT_EQ(Text(kLevel), "10/10");
  EXPECT_FALSE(game_.Has(kLevelUp));
  EXPECT_FALSE(game_.Has(kCost));
  EXPECT_TRUE(game_.Has(kEvolve));
  EXPECT_EQ(Text("ProductUpgrade3/btnEvolve/Text"), "Evolve");
  EXPECT_FALSE(game_.Has(kMax));
  EXPECT_EQ(Events("LevelUp"), 1);

  ASSERT_TRUE(game_.Tap(kClose)) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kPanel, 0.5f));
  EXPECT_TRUE(game_.Has(kHub));
  EXPECT_TRUE(game_.Has("StartPanelProduct/2"));
  // The camera zoomed in on the creature looks at the whole home again.
  EXPECT_EQ(engine::Camera::main()->fieldOfView, homeFieldOfView);
  EXPECT_NEAR(model.eulerAngles().y, facing, 0.01f);
  EXPECT_TRUE(Showcase().selectedFighters3D[0]->activeSelf());
  EXPECT_FALSE(Showcase().selectedFighters3D[0]->GetComponent<RotateCharacter>()->enabled());
}

// A tap on the creature's body in the detail panel makes it snap ("Attack"); closing the panel
// sends it back to its rest ("Idle").
TEST_F(CreatureUpgrade, ATapOnTheShownCreatureMakesItSnap) {
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  engine::GameObject& model = *Showcase().selectedFighters3D[0];
  auto* anim = model.GetComponent<engine::Animator>();
  ASSERT_NE(anim, nullptr) << "the showcase model has no animator";
  engine::GameObject* body = nullptr;
  for (auto* t : model.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject().name() == "EatCollider") body = &t->gameObject();
  ASSERT_NE(body, nullptr) << "the shown creature has no body to tap";
  game_.Step(30);
  ASSERT_NE(anim->State(), "Attack");
  const engine::Vector3 at =
      engine::Camera::main()->WorldToScreenPoint(body->transform().position());
  const double before = anim->lastTriggerTime();
  game_.host().TapAt({at.x, at.y});
  game_.Step();
  EXPECT_GT(anim->lastTriggerTime(), before);
  EXPECT_EQ(anim->lastTrigger(), "Attack");
  EXPECT_EQ(anim->State(), "Attack");
  EXPECT_EQ(model.GetComponent<RotateCharacter>()->attacks(), 1);

  ASSERT_TRUE(game_.Tap(kClose)) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kPanel, 0.5f));
  EXPECT_EQ(anim->lastTrigger(), "Idle");
  EXPECT_EQ(anim->State(), "Idle");
}

// At the cap of its top tier the creature shows the maximum-level indicator alone.
TEST_F(CreatureUpgrade, ACreatureAtItsTopTierShowsOnlyTheMaximum) {
  const int top = Shark().productInfo->tier;
  const int cap = DBFighterEvolve::Create(top, Shark().productInfo->rarity)->level_capacity;
  Grow(cap, top);
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  EXPECT_EQ(Text(kLevel), std::to_string(cap) + "/" + std::to_string(cap));
  EXPECT_TRUE(game_.Has(kMax));
  EXPECT_EQ(Text("ProductUpgrade3/maxLevel/Text"), "Max Level");
  EXPECT_FALSE(game_.Has(kLevelUp));
  EXPECT_FALSE(game_.Has(kEvolve));
}

// A shortfall opens the shop's prompt and changes nothing, on the panel and on the evolve screen.
TEST_F(CreatureUpgrade, AShortfallOpensThePromptAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(SetCoins(3));
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  ASSERT_TRUE(game_.Tap(kLevelUp)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kShortfall, 0.5f)) << "no shortfall prompt";
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(MyLevel(), 1);
  EXPECT_EQ(Text(kLevel), "1/10");
  ASSERT_TRUE(game_.Tap("AdRequestPanel/Box/btnClose")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kShortfall, 0.5f));
  ASSERT_TRUE(game_.Tap(kClose));
  ASSERT_TRUE(game_.WaitGone(kPanel, 0.5f));

  Grow(10, 0);
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  ASSERT_NO_FATAL_FAILURE(OpenEvolveScreen());
  ASSERT_TRUE(game_.Tap(kScreenEvolve)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kShortfall, 0.5f)) << "no shortfall prompt over the evolve screen";
  EXPECT_NE(game_.TopmostAt("AdRequestPanel/Box/btnClose").find("AdRequestPanel"),
            std::string::npos);
  EXPECT_TRUE(game_.Has(kScreen));
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(MyTier(), 0);
  EXPECT_EQ(MyLevel(), 10);
  // Coins the prompt pays show on the screen underneath at once.
  ASSERT_TRUE(ResourcesData::sharedManager().AddResource(kCoins, 517, true));
  EXPECT_EQ(Text("ProductEvolve/Top/txtOwnedBucks"), "520");
  EXPECT_EQ(Text("ProductUpgrade3/Header/txtCoins"), "520");
}

// The evolve screen of a level-10 creature of tier 0 shows 10 -> 11, the caps of tiers 0 and 1,
// each stat plus the tier-1 evolve and level gains, the coins the evolve charges, and the adult
// form as a black silhouette. The evolve pays that price once, raises tier and level, refreshes the
// panel into its level-up state and swaps the showcase model for the adult one after 1.5 s.
TEST_F(CreatureUpgrade, TheEvolveScreenPreviewsAndAppliesTheEvolve) {
  Grow(10, 0);
  ProductData& shark = Shark();
  const int rarity = shark.productInfo->rarity;
  const auto e1 = DBFighterEvolve::Create(1, rarity);
  const auto u1 = DBFighterUpdate::Create(1, rarity);
  ASSERT_TRUE(e1 && u1);
  const DBMyFighter before = *shark.myFighter;
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  ASSERT_NO_FATAL_FAILURE(OpenEvolveScreen());
  EXPECT_FALSE(Showcase().selectedFighters3D[0]->activeSelf())
      << "the model stayed over the screen";
  EXPECT_EQ(Text("ProductEvolve/Top/txtCurrentLevel"), "10");
  EXPECT_EQ(Text("ProductEvolve/Top/txtNextLevel"), "11");
  EXPECT_EQ(Text("ProductEvolve/Top/txtOwnedBucks"), "1800");
  const struct {
    int row, now, next;
  } rows[] = {{0, 10, e1->level_capacity},
              {1, before.power, before.power + e1->power + u1->power},
              {2, before.health, before.health + e1->health + u1->health},
              {3, before.attack, before.attack + e1->attack + u1->attack},
              {4, before.defence, before.defence + e1->defence + u1->defence}};
  for (const auto& r : rows) {
    const std::string row = "ProductEvolve/Box/Row" + std::to_string(r.row);
    EXPECT_EQ(Text(row + "/txtCurrentValue"), std::to_string(r.now)) << row;
    EXPECT_EQ(Text(row + "/txtNextValue"), std::to_string(r.next)) << row;
  }
  // The price shown is the price charged (300 coins for the first evolve of this creature).
  EXPECT_EQ(Text("ProductEvolve/Box/btnEvolve/txtBucksCost"), "300");
  ProductEvolve* screen = ProductEvolve::Sharedmanager();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->animCurentProduct && screen->animNextProduct);
  EXPECT_EQ(screen->animCurentProduct->GetComponent<CreatureSkin>()->mainTexture(),
            "Animal/2808/2808a");
  EXPECT_EQ(screen->animNextProduct->GetComponent<CreatureSkin>()->mainTexture(),
            "Animal/2808/2808b");
  for (auto* mesh : screen->animNextProduct->GetComponentsInChildren<engine::MeshView>(true))
    EXPECT_EQ(mesh->color, engine::Color::black());

  const engine::Handle<engine::GameObject> young = Showcase().selectedFighters3D[0];
  const auto previewModel = screen->animNextProduct;
  ASSERT_TRUE(game_.Tap(kScreenEvolve)) << game_.lastError();
  EXPECT_EQ(Coins(), 1800 - 300);
  EXPECT_EQ(MyTier(), 1);
  EXPECT_EQ(MyLevel(), 11);
  EXPECT_EQ(Query("SELECT attack FROM my_fighter WHERE productid = 2808"),
            before.attack + e1->attack + u1->attack);
  EXPECT_EQ(Events("Evolve"), 1);
  EXPECT_EQ(Events("LevelUp"), 0);
  ASSERT_TRUE(game_.WaitGone(kScreen, 0.2f)) << "the evolve screen stayed open";
  EXPECT_FALSE(previewModel) << "the screen's models outlived it";
  EXPECT_EQ(Text(kLevel), "11/20");
  EXPECT_TRUE(game_.Has(kLevelUp));
  EXPECT_FALSE(game_.Has(kEvolve));

  // The age change: the young model stays for 1.5 s, then the adult one stands in its slot.
  game_.Advance(1.3f);
  EXPECT_TRUE(young) << "the model was swapped before 1.5 s";
  game_.Advance(0.4f);
  EXPECT_FALSE(young) << "the model was not swapped after 1.5 s";
  engine::GameObject* adult = Showcase().selectedFighters3D[0].get();
  ASSERT_NE(adult, nullptr);
  EXPECT_EQ(adult->GetComponent<CreatureSkin>()->mainTexture(), "Animal/2808/2808b");
  EXPECT_NE(adult->GetComponent<RotateCharacter>(), nullptr);
  ASSERT_TRUE(game_.Tap(kClose));
  ASSERT_TRUE(game_.WaitGone(kPanel, 0.5f));
  EXPECT_TRUE(Showcase().selectedFighters3D[0]->activeSelf());
}

// A panel closed before the age change swapped the model still leaves the adult model in the
// showcase.
TEST_F(CreatureUpgrade, ClosingDuringTheAgeChangeStillSwapsTheModel) {
  Grow(10, 0);
  const engine::Handle<engine::GameObject> young = Showcase().selectedFighters3D[0];
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  ASSERT_NO_FATAL_FAILURE(OpenEvolveScreen());
  ASSERT_TRUE(game_.Tap(kScreenEvolve)) << game_.lastError();
  game_.Step(2);
  ASSERT_TRUE(game_.Tap(kClose)) << game_.lastError();
  game_.Step(2);
  EXPECT_FALSE(young);
  engine::GameObject* adult = Showcase().selectedFighters3D[0].get();
  ASSERT_NE(adult, nullptr);
  EXPECT_EQ(adult->GetComponent<CreatureSkin>()->mainTexture(), "Animal/2808/2808b");
  EXPECT_TRUE(adult->activeSelf());
}

// An evolve that stays inside the creature's age plays no age change: the model is kept. Closing
// the evolve screen gives the model back and leaves the panel open.
TEST_F(CreatureUpgrade, AnEvolveInsideAnAgeKeepsTheModel) {
  Grow(35, 2);
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  ASSERT_NO_FATAL_FAILURE(OpenEvolveScreen());
  ASSERT_TRUE(game_.Tap("ProductEvolve/Top/btncrossCall")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kScreen, 0.2f));
  EXPECT_TRUE(game_.Has(kPanel));
  EXPECT_TRUE(Showcase().selectedFighters3D[0]->activeSelf());
  EXPECT_EQ(MyTier(), 2);

  ASSERT_NO_FATAL_FAILURE(SetCoins(100000));
  const engine::Handle<engine::GameObject> model = Showcase().selectedFighters3D[0];
  ASSERT_NO_FATAL_FAILURE(OpenEvolveScreen());
  ASSERT_TRUE(game_.Tap(kScreenEvolve)) << game_.lastError();
  EXPECT_EQ(MyTier(), 3);
  EXPECT_EQ(MyLevel(), 36);
  game_.Advance(2.0f);
  EXPECT_TRUE(model) << "an evolve from 35 to 36 swapped the model";
}

// A next tier the game data has no growth row for shows no price and offers no evolve: the button
// does nothing, and no shortfall prompt opens for it.
TEST_F(CreatureUpgrade, ATierWithoutAPriceOffersNoEvolve) {
  const int top = Shark().productInfo->tier;
  Grow(100, top);
  UIManager::sharedManager()->LoadStorePanel(ProductUpgrade3::kEvolvePanel);
  ASSERT_NE(ProductEvolve::Sharedmanager(), nullptr);
  ProductEvolve::Sharedmanager()->LoadProduct(Showcase().selectedFightersData[0]);
  game_.Step();
  EXPECT_EQ(Text("ProductEvolve/Box/btnEvolve/txtBucksCost"), "0");
  EXPECT_EQ(Text("ProductEvolve/Top/txtNextLevel"), "100");
  EXPECT_FALSE(ProductEvolve::Sharedmanager()->btnEvolve->interactable());
  game_.Tap(kScreenEvolve);
  game_.Step(2);
  EXPECT_FALSE(game_.Has(kShortfall));
  EXPECT_EQ(MyTier(), top);
  EXPECT_EQ(Coins(), 1800);
}

// A write that fails half-way through a level-up leaves coins, level and panel as they were.
TEST_F(CreatureUpgrade, ALevelUpWhoseWriteFailsChangesNothing) {
  DatabaseManager::Player().exec(
      "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON my_fighter BEGIN SELECT RAISE(ABORT, 'full'); "
      "END");
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  ASSERT_TRUE(game_.Tap(kLevelUp)) << game_.lastError();
  EXPECT_EQ(Coins(), 1800);
  EXPECT_EQ(MyLevel(), 1);
  EXPECT_EQ(Shark().myProduct->my_level, 1);
  EXPECT_EQ(Text(kLevel), "1/10");
  EXPECT_EQ(Events("LevelUp"), 0);
}

// With two creatures on the team page the panel browses between them; the ends have no arrow.
TEST_F(CreatureUpgrade, PreviousAndNextBrowseTheTeamPage) {
  ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2317), true));
  ASSERT_EQ(Showcase().FilledSlotCount(), 2);
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  EXPECT_FALSE(game_.Has(kPrev));
  ASSERT_TRUE(game_.Has(kNext));
  const std::string first = Text("ProductUpgrade3/Header/txtProductName");
  ASSERT_TRUE(game_.Tap(kNext)) << game_.lastError();
  game_.Step(2);
  ASSERT_NE(ProductUpgrade3::Instance(), nullptr);
  EXPECT_EQ(ProductUpgrade3::Instance()->productData, Showcase().selectedFightersData[1]);
  EXPECT_NE(Text("ProductUpgrade3/Header/txtProductName"), first);
  EXPECT_TRUE(game_.Has(kPrev));
  EXPECT_FALSE(game_.Has(kNext));
  ASSERT_TRUE(game_.Tap(kPrev)) << game_.lastError();
  game_.Step(2);
  EXPECT_EQ(Text("ProductUpgrade3/Header/txtProductName"), first);
  // The evolve screen's open middle shows no browse button of the panel under it.
  Grow(10, 0);
  ProductUpgrade3::Instance()->SetButtonActive(Shark());
  ASSERT_NO_FATAL_FAILURE(OpenEvolveScreen());
  EXPECT_FALSE(game_.Has(kNext));
  ASSERT_TRUE(game_.Tap("ProductEvolve/Top/btncrossCall")) << game_.lastError();
  game_.Step(2);
  EXPECT_TRUE(game_.Has(kNext));
  ASSERT_TRUE(game_.Tap(kClose));
  ASSERT_TRUE(game_.WaitGone(kPanel, 0.5f));
  EXPECT_TRUE(game_.Has(kHub));
}

}  // namespace
