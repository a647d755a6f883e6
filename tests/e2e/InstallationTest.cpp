// Every hook and port a lower layer declares is filled by the app's own installation
// (app::InstallGame), except the few whose feature is not in this build yet.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/WalletHooks.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/breach/BreachContext.h"
#include "src/modes/runner/crestshift/QXContext.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/hatchswitch/SwapContext.h"
#include "src/modes/runner/tallyhorde/TallyhordeContext.h"
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"
#include "src/modes/shooting/carchase/ChaseSetup.h"
#include "src/modes/shooting/sharkdefense/DefenseContext.h"
#include "src/modes/shooting/sniper/ServiceSniperServices.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/shell/ports/ChooseTeamPort.h"
#include "src/shell/ports/GameLoaderPort.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/ports/PgBoardPort.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/ports/VipPort.h"
#include "src/shop/modes/GameModeServices.h"
#include "src/shop/reward/RewardAds.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace {

// Hooks and ports left empty on purpose, with the reason. Anything else found empty fails.
const std::map<std::string, std::string> kRightlyEmpty = {
    {"ProductHooks.writeStep", "only tests stop a purchase half-way"},
};

// Tells whether a std::function hook holds a target. F is deduced from the argument, so hooks with
// different signatures share this one check.
template <class F>
bool Filled(const std::function<F>& hook) {
  // The conversion of std::function to bool is explicit, hence the cast. It gives false for an
  // empty hook and true for one with a target. The hook itself is not called, so asking has no
  // effect on the running game.
  return static_cast<bool>(hook);
}
// A port is real when it is not the null one itself (a real one may build on the null one).
template <class Null, class Port>
bool Real(Port& port) {
  // On a reference to a polymorphic object typeid gives the run-time type, so Port needs a virtual
  // function; without one the declared type would be compared. The match is exact: an object of
  // class Null gives false, an object of a class derived from Null gives true. The caller has to
  // name Null, since it cannot be deduced from the port.
  return typeid(port) != typeid(Null);
}

// Each hook and port of the run, by name, and whether it holds a real implementation.
std::map<std::string, bool> Installed() {
  // Each call looks up the Current() objects anew and stores plain booleans. The result is a
  // snapshot: a hook filled later does not change a map that was already returned.
  const HubServices& hub = HubServices::Current();
  const ProductHooks& products = ProductHooks::Current();
  const WalletHooks& wallet = WalletHooks::Current();
  const Tovrik::LoaderSteps& steps = Tovrik::LoaderSteps::Current();
  const ShellPorts& ports = ShellPorts::Current();
  // Besides its own entries, this context serves as the reference for the Breach and Sniper
  // entries, which compare the address of their services with the address of these.
  const Tidebrawl::ArenaContext& arena = Tidebrawl::ArenaContext::Current();
  const Longsight::SniperContext& sniper = Longsight::SniperContext::Current();
  // Keys must be unique: std::map keeps the first of two equal names and would silently drop the
  // second check. In the services entries HasServices() stands first in the && chain, so
  // services() is not called on a context that has none; such a context simply gives false. Breach
  // and Sniper compare addresses, so a separate object of the same class would count as not
  // installed there, while the other contexts' services entries compare the type with
  // GameModeServices.
  return {
      {"HubServices.logAnalyticsEvent", Filled(hub.logAnalyticsEvent)},
      {"HubServices.showCrossPromoMiniAd", Filled(hub.showCrossPromoMiniAd)},
      {"HubServices.stopCrossPromoMiniVideo", Filled(hub.stopCrossPromoMiniVideo)},
      {"HubServices.removeSmallAdPanel", Filled(hub.removeSmallAdPanel)},
      {"HubServices.showBanner", Filled(hub.showBanner)},
      {"HubServices.keepScreenOn", Filled(hub.keepScreenOn)},
      {"HubServices.initializeIap", Filled(hub.initializeIap)},
      {"HubServices.jigsawProductId", Filled(hub.jigsawProductId)},
      {"HubServices.addFreePassStars", Filled(hub.addFreePassStars)},
      {"HubServices.chooseTeamOpen", Filled(hub.chooseTeamOpen)},
      {"HubServices.loadEvolveScreen", Filled(hub.loadEvolveScreen)},
      {"HubServices.startPanelGoToPanel", Filled(hub.startPanelGoToPanel)},
      {"HubServices.startPanelReturnFromPanel", Filled(hub.startPanelReturnFromPanel)},
      {"HubServices.assignProductUpgrade", Filled(hub.assignProductUpgrade)},
      {"ProductHooks.loadStorePanel", Filled(products.loadStorePanel)},
      {"ProductHooks.marketReload", Filled(products.marketReload)},
      {"ProductHooks.buyListRefresh", Filled(products.buyListRefresh)},
      {"ProductHooks.detailPopupClose", Filled(products.detailPopupClose)},
      {"ProductHooks.showcaseExists", Filled(products.showcaseExists)},
      {"ProductHooks.showcaseEmptySlot", Filled(products.showcaseEmptySlot)},
      {"ProductHooks.showcaseMaxSlot", Filled(products.showcaseMaxSlot)},
      {"ProductHooks.checkLeftRightBtn", Filled(products.checkLeftRightBtn)},
      {"ProductHooks.loadNewPage", Filled(products.loadNewPage)},
      {"ProductHooks.addNewProduct", Filled(products.addNewProduct)},
      {"ProductHooks.showAllProducts", Filled(products.showAllProducts)},
      {"ProductHooks.isKeyPresent", Filled(products.isKeyPresent)},
      {"ProductHooks.sendProgressionStatus", Filled(products.sendProgressionStatus)},
      {"ProductHooks.writeStep", Filled(products.writeStep)},
      {"WalletHooks.refreshLevelScoreBar", Filled(wallet.refreshLevelScoreBar)},
      {"WalletHooks.refreshHubBar", Filled(wallet.refreshHubBar)},
      {"WalletHooks.showAlert", Filled(wallet.showAlert)},
      {"LoaderSteps.initVideoAds", Filled(steps.initVideoAds)},
      {"LoaderSteps.setGameStatus", Filled(steps.setGameStatus)},
      {"LoaderSteps.initPurchases", Filled(steps.initPurchases)},
      {"LoaderSteps.createNotifications", Filled(steps.createNotifications)},
      {"LoaderSteps.askTrackingConsent", Filled(steps.askTrackingConsent)},
      {"LoaderSteps.loadQuest", Filled(steps.loadQuest)},
      {"LoaderSteps.givePendingPurchases", Filled(steps.givePendingPurchases)},
      {"LoaderSteps.notificationsLoaded", Filled(steps.notificationsLoaded)},
      {"ShellPorts.gameLoader", Real<NullGameLoaderPort>(ports.gameLoader())},
      {"ShellPorts.pgBoard", Real<NullPgBoardPort>(ports.pgBoard())},
      {"ShellPorts.chooseTeam", Real<NullChooseTeamPort>(ports.chooseTeam())},
      {"ShellPorts.vip", Real<NullVipPort>(ports.vip())},
      {"ModeLauncher", Real<NullModeLauncherPort>(ModeLauncher::Current())},
      {"RewardAds", Real<NullRewardAdsPort>(RewardAds::Current())},
      {"ArenaContext.services",
       arena.HasServices() && typeid(arena.services()) == typeid(GameModeServices)},
      {"RunnerContext.services",
       Quakestride::RunnerContext::Current().HasServices() &&
           typeid(Quakestride::RunnerContext::Current().services()) == typeid(GameModeServices)},
      {"TallyhordeContext.services",
       TallyhordeContext::Current().HasServices() &&
           typeid(TallyhordeContext::Current().services()) == typeid(GameModeServices)},
      {"SwapContext.services",
       Beatlaw::SwapContext::Current().HasServices() &&
           typeid(Beatlaw::SwapContext::Current().services()) == typeid(GameModeServices)},
      {"QXContext.services",
       Quakestride::QXContext::Current().HasServices() &&
           typeid(Quakestride::QXContext::Current().services()) == typeid(GameModeServices)},
      {"ArenaContext.keyFactory", Filled(arena.keyFactory)},
      {"ArenaContext.hideKeyBar", Filled(arena.hideKeyBar)},
      {"ArenaContext.removeMiniCrossPromo", Filled(arena.removeMiniCrossPromo)},
      {"SubmarineContext.services",
       Dunetrail::SubmarineContext::Current().HasServices() &&
           typeid(Dunetrail::SubmarineContext::Current().services()) == typeid(GameModeServices)},
      {"DefenseContext.services",
       wall_keep::DefenseContext::Current().HasServices() &&
           typeid(wall_keep::DefenseContext::Current().services()) == typeid(GameModeServices)},
      {"BreachContext.services",
       Reefgulp::BreachContext::Current().HasServices() &&
           &Reefgulp::BreachContext::Current().services() == &arena.services()},
      // The Sniper holds the very mode services the arena holds, and its own real extras.
      {"SniperContext.services",
       sniper.HasServices() && arena.HasServices() && &sniper.services() == &arena.services()},
      {"SniperContext.sniperServices",
       sniper.HasServices() &&
           typeid(sniper.sniperServices()) == typeid(Longsight::ServiceSniperServices)},
      {"BrawlShootContext.services",
       Stillfire::BrawlShootContext::Current().HasServices() &&
           typeid(Stillfire::BrawlShootContext::Current().services()) == typeid(GameModeServices)},
      {"Roadrush scenes",
       engine::Process::Current().scenes().HasScene(Roadrush::ChaseSetup::kMenuScene)},
  };
}

// Holds the list of exceptions and the installation against each other in both directions. Nothing
// discovers hooks by itself: a hook added to a lower layer is covered here once it has an entry in
// Installed().
TEST(Installation, EveryHookAndPortIsFilledButTheNamedFew) {
  // Declared before the run, so it is destroyed after it: the data folder outlives the game that
  // uses it.
  testsupport::TempDir dir{"deepfin-e2e-installation"};
  e2e::GameRun game(dir.path() / "data");
  game.Start();
  game.Step();  // the home scene's panel loader fills its hooks when it wakes
  // The snapshot is taken after Start and Step, because a hook that is filled while the game comes
  // up would be recorded as empty by an earlier call. The checks inside are EXPECTs, so one run of
  // the test reports each wrong hook instead of stopping at the first.
  for (const auto& [name, real] : Installed()) {
    // The name decides which way the check goes. WalletHooks.showAlert is not in the list, so it
    // must be true; ProductHooks.writeStep is in the list, so it must be false.
    const auto reason = kRightlyEmpty.find(name);
    if (reason == kRightlyEmpty.end()) {
      EXPECT_TRUE(real) << name << " is still empty after app::InstallGame";
    } else {
      // A listed hook that has been filled fails too, which keeps the list from hiding a later
      // loss of that hook. The message quotes the reason the list gives.
      EXPECT_FALSE(real) << name << " is filled now: take it off the list (" << reason->second
                         << ")";
    }
  }
  // The loop above walks the names of Installed(), so it would never meet a listed name that is
  // misspelled or no longer checked there. Here such a name gives a count of 0 and fails; a map
  // cannot give more than 1.
  for (const auto& [name, reason] : kRightlyEmpty)
    EXPECT_EQ(Installed().count(name), 1u) << name << " is not checked";
}

// The overlay's completion event reaches the hub's: the hub has a listener, the overlay the join.
TEST(Installation, TheHubListensToTheOverlaysCompletion) {
  testsupport::TempDir dir{"deepfin-e2e-installation"};
  e2e::GameRun game(dir.path() / "data");
  game.Start();
  // The listener is looked for after two steps, which gives the started scene time to wake and
  // subscribe.
  game.Step(2);
  // Asks only whether someone is subscribed to the event. The event is not raised here, so what
  // the listener does with it is not covered.
  EXPECT_TRUE(HubServices::Current().loadingComplete.HasListeners());
}

}  // namespace
