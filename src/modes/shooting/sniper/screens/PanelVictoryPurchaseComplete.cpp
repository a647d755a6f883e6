/*
 * Presents a purchase that has already been granted and then leaves by itself.
 * LoadPurchaseComplete is the entry point: it stores the unit, fills the texts, places the
 * creature and the star effect, lets coins fly and starts the timed trip home. The methods it
 * calls read the stored unit and coin amount, so these must be set first. Nothing here credits
 * anything.
 */
#include "src/modes/shooting/sniper/screens/PanelVictoryPurchaseComplete.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/OfferModels.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "src/shop/trial/CreatureTrial.h"

namespace Longsight {

namespace {

const engine::Vector3 kRayAt{3.0f, 5.0f, 26};
const engine::Vector3 kCreatureAt{0, 3.0f, 20};
const engine::Vector3 kCreatureTurn{20, -120, 0};

// Reads the second pair's value as a number: "a,5;b,300" gives 300. A missing part, text that does
// not start with a number, or a value too large for int gives 0, so a badly formed amount does not
// stop the screen.
int ChestCoins(const InAppUnit& unit) {
  const auto pairs = InAppUnit::ComponentsSeparatedByString(unit.amount_current, ";");
  if (pairs.size() < 2) return 0;
  const auto pair = InAppUnit::ComponentsSeparatedByString(pairs[1], ",");
  try {
    return pair.size() < 2 ? 0 : std::stoi(pair[1]);
  } catch (const std::exception&) {
    return 0;
  }
}

// Only the word is replaced, so "Tiger Chest" keeps the blank before it and gains another; the
// caller can append "Shark" directly. The inserted blank cannot form a new match, so searching on
// from the same position ends.
std::string WithoutChest(std::string name) {
  for (std::size_t at = name.find("Chest"); at != std::string::npos; at = name.find("Chest", at))
    name.replace(at, 5, " ");
  return name;
}

}  // namespace

PanelVictoryPurchaseComplete& PanelVictoryPurchaseComplete::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("purchaseComplete", parent);
  auto& panel = root.AddComponent<PanelVictoryPurchaseComplete>();
  engine::Transform* r = &root.transform();
  // The creature stands in the open middle; the texts above and below it.
  ShellUi::AddImage(ShellUi::Rect("topBand", r, {0, 760}, {1080, 400}), SniperUi::kPanelColor);
  ShellUi::AddImage(ShellUi::Rect("bottomBand", r, {0, -660}, {1080, 600}), SniperUi::kPanelColor);
  SniperUi::Label("txtTitle", r, {0, 800}, {1000, 120}, "PURCHASE COMPLETE", 80)
      .setColor(SniperUi::kGold);
  panel.txtProductName =
      SniperUi::Label("txtProductName", r, {0, 660}, {1000, 110}, "", 70).handle<engine::Text>();
  engine::GameObject& coins = ShellUi::Rect("coinRect", r, {-100, -480}, {100, 100});
  ShellUi::AddImage(coins, engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.coinRect = engine::RectTransform::Of(coins).handle<engine::RectTransform>();
  panel.txtCoinAmount =
      SniperUi::Label("txtCoinAmount", r, {80, -480}, {300, 110}, "", 80).handle<engine::Text>();
  panel.txtPurchaseDetails =
      SniperUi::Label("txtPurchaseDetails", r, {0, -640}, {1000, 110}, "", 48)
          .handle<engine::Text>();
  root.SetActive(false);
  return panel;
}

void PanelVictoryPurchaseComplete::OnDestroy() {
  // The effect and the model are destroyed explicitly along with the panel. Both handles give null
  // if nothing was loaded, for instance when the panel was never shown.
  for (auto* obj : {ray_.get(), model_.get()})
    if (obj) engine::GameObject::Destroy(*obj);
}

void PanelVictoryPurchaseComplete::LoadPurchaseComplete(std::shared_ptr<const InAppUnit> unit) {
  inAppUnit = std::move(unit);
  AppDelegate::sharedManager().isFromPanelVictoryIAP = true;
  // With a null unit only the flag above is set: no text is filled and no trip home is started.
  if (!inAppUnit) return;
  coinAmount = ChestCoins(*inAppUnit);
  const std::string name = WithoutChest(inAppUnit->strDisplayName);
  SniperUi::SetText(txtProductName, name);
  SniperUi::SetText(txtCoinAmount, std::to_string(coinAmount));
  SniperUi::SetText(txtPurchaseDetails,
                    "You got " + name + "Shark and " + std::to_string(coinAmount) + "coins");
  LoadProduct();
  PlayClaimAnimation();
  StartCoroutine(GoToMain());
}

// Needs inAppUnit to be set, as it is read without a check. A creature or effect that cannot be
// created leaves its handle empty, and the rest goes on.
void PanelVictoryPurchaseComplete::LoadProduct() {
  if (MasterManager* hub = MasterManager::Instance()) manager = hub->handle<MasterManager>();
  if (engine::GameObject* ray = OfferModels::StarEffect(kRayAt))
    ray_ = ray->handle<engine::GameObject>();
  if (engine::GameObject* model =
          OfferModels::Creature(inAppUnit->in_app_product, kCreatureAt, kCreatureTurn))
    model_ = model->handle<engine::GameObject>();
}

// At most ten coins fly: an amount of 300 sends 10, an amount of 4 sends 4.
void PanelVictoryPurchaseComplete::PlayClaimAnimation() {
  // The coins were credited with the purchase; they only fly here.
  SniperUi::FlyCoins(coinRect, std::min(coinAmount, 10), true);
}

engine::Routine PanelVictoryPurchaseComplete::GoToMain() {
  co_await engine::WaitForSeconds(kGoHomeSeconds);
  // The last creature's index, owned - 1, divided by the page size gives its page counted from 0:
  // with 6 to a page, 13 creatures give 12 / 6 = 2, the third page. The lower bound of 0 covers an
  // empty list. The page is stored before GoHome so that it is in place when the home opens.
  const int owned = static_cast<int>(AppDelegate::sharedManager().allProductData.size());
  engine::PlayerPrefs::SetInt(::Constants::startPanelProductPage,
                              std::max(0, owned - 1) / CreatureTrial::kCreaturesPerPage);
  SniperContext::Current().services().GoHome();
}

}  // namespace Longsight
