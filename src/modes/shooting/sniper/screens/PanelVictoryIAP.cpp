/*
 * Runs the offer panel as a small state machine: a purchase the store accepts moves it from
 * Offering to Buying, the answer leads to Bought or back to Offering, and Next leads from Offering
 * to Left. Build lays out the tree and keeps handles; Start fills in the offers and wires the
 * buttons. The drawn chest stays in offered_, which the labels, the purchase and the
 * purchase-complete panel share. Buying and leaving both require Offering, so a tap during a
 * purchase can neither buy twice nor close the panel.
 */
#include "src/modes/shooting/sniper/screens/PanelVictoryIAP.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/TagManager.h"
#include "src/data/db/PlayerStep.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/FXManager.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/MissionHandOver.h"
#include "src/modes/shooting/sniper/screens/MissionReward.h"
#include "src/modes/shooting/sniper/screens/OfferModels.h"
#include "src/modes/shooting/sniper/screens/PanelVictoryPurchaseComplete.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/modes/shooting/sniper/screens/TryThisShark.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace Longsight {

namespace {

constexpr int kLargeBuyPanel = 2;  // "GameOverPanelSniper2" with the large buy button
// Where the chest's creature stands, from the UI camera, and the star effect beside it.
const engine::Vector3 kChestModelAt{-0.5f, 4.3f, 20};
const engine::Vector3 kChestModelTurn{15, 270, 20};
const engine::Vector3 kStarFxAt{3.0f, 5.5f, 26};
const engine::Color kCardColor = engine::Color::FromRGBA8(255, 255, 255, 28);

// The coins of a chest: the amount of the second pair of its typed amount.
std::string ChestCoins(const InAppUnit& unit) {
  // An amount such as "a,5;b,300" splits at ";" into two pairs; the second, "b,300", splits at ","
  // and yields "300". The result stays text because it is only joined into a label, and a missing
  // pair or part gives "0".
  const auto pairs = InAppUnit::ComponentsSeparatedByString(unit.amount_current, ";");
  if (pairs.size() < 2) return "0";
  const auto pair = InAppUnit::ComponentsSeparatedByString(pairs[1], ",");
  return pair.size() < 2 ? "0" : pair[1];
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position and
// the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// Takes the handle by reference and empties it, so a second call on the same handle does nothing.
// DestroyModels relies on this, as it runs when the panel locks and again from OnDestroy.
void Destroy(engine::Handle<engine::GameObject>& obj) {
  if (auto* o = obj.get()) engine::GameObject::Destroy(*o);
  obj = {};
}

// One cycle shrinks the button to 80% and back in 0.7 + 0.7 = 1.4 seconds; -1 repeats it without
// end.
void Pulse(engine::Button* button) {
  if (!button) return;
  auto sequence = engine::DOTween::Sequence();
  sequence.Append(engine::DOScale(button->transform(), {0.8f, 0.8f, 1}, 0.7f));
  sequence.Append(engine::DOScale(button->transform(), {1, 1, 1}, 0.7f));
  sequence.SetLoops(-1);
}

}  // namespace

engine::GameObject& PanelVictoryIAP::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelVictoryIAP", parent);
  auto& panel = root.AddComponent<PanelVictoryIAP>();
  engine::Transform* r = &root.transform();
  // Seen through the UI camera: the panel's colour is the camera's, the creatures stand in it.
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0});

  engine::GameObject& pack = ShellUi::Rect("starterPackItem", r, {0, 360}, {1000, 780});
  panel.starterPackItem = pack.handle<engine::GameObject>();
  engine::Transform* p = &pack.transform();
  panel.imgGlow = ShellUi::AddImage(ShellUi::Rect("imgGlow", p, {0, 0}, {1000, 780}), kCardColor)
                      .handle<engine::Image>();
  panel.imgGlow->setRaycastTarget(false);
  panel.imgRay = ShellUi::AddImage(ShellUi::Rect("imgRay", p, {-300, 320}, {260, 90}),
                                   engine::Color::FromRGBA8(255, 230, 120, 50))
                     .handle<engine::Image>();
  panel.imgRay->setRaycastTarget(false);
  panel.txtStarterPack =
      SniperUi::Label("txtStarterPack", p, {0, 320}, {900, 110}, "", 90).handle<engine::Text>();
  panel.txtStarterPack->setColor(SniperUi::kGold);
  panel.imgProductIconIAP =
      ShellUi::AddImage(ShellUi::Rect("imgProductIconIAP", p, {-380, 170}, {160, 160}),
                        engine::Color::white())
          .handle<engine::Image>();
  panel.imgProductIcon =
      ShellUi::AddImage(ShellUi::Rect("imgProductIcon", p, {380, 170}, {160, 160}),
                        engine::Color{0, 0, 0, 0})
          .handle<engine::Image>();
  engine::GameObject& ribbon = ShellUi::Rect("valueRibbon", p, {340, 170}, {280, 200});
  ShellUi::AddImage(ribbon, engine::Color::FromRGBA8(200, 30, 40, 230)).setRaycastTarget(false);
  panel.txtValueRibbon =
      SniperUi::Label("txtValueRibbon", &ribbon.transform(), {0, 0}, {270, 190}, "", 36)
          .handle<engine::Text>();
  panel.txtIAPValue =
      SniperUi::Label("txtIAPValue", p, {0, -170}, {900, 150}, "", 52).handle<engine::Text>();
  // The caption is built empty because the price is known only once InitStarterPackItem has drawn
  // a chest.
  engine::Button& buy = SniperUi::Button("btnIAP", p, {-200, -310}, {400, 130}, "");
  panel.btnIAP = buy.handle<engine::Button>();
  panel.txtPrice = SniperUi::CaptionOf(buy);
  panel.btnIAPLarge =
      SniperUi::Button("btnIAPLarge", p, {230, -310}, {380, 130}, "BUY").handle<engine::Button>();

  panel.trythisshark = TryThisShark::Build(r).handle<TryThisShark>();
  // The offer gets a handle back to this panel so that it can reach NextCallBack. The label taken
  // over on the next line belongs to the offer, but InitStarterPackItem writes its text.
  panel.trythisshark->panelvictoryiap = panel.handle<PanelVictoryIAP>();
  panel.txtTryThisForr2Level = panel.trythisshark->trythisfortwolevel;

  engine::Button& next = SniperUi::Button("btnNext", r, {0, -860}, {360, 120}, "");
  panel.btnNext = next.handle<engine::Button>();
  panel.txtBtnNext = SniperUi::CaptionOf(next);

  panel.purchaseComplete =
      PanelVictoryPurchaseComplete::Build(r).handle<PanelVictoryPurchaseComplete>();

  // The busy sheet while the store answers: it takes every tap.
  engine::GameObject& loading = ShellUi::Fill("loadingPanel", r);
  ShellUi::AddImage(loading, engine::Color::FromRGBA8(0, 0, 0, 150));
  SniperUi::Label("txtLoading", &loading.transform(), {0, 0}, {800, 120}, "...", 80);
  loading.SetActive(false);
  panel.loadingPanel = loading.handle<engine::GameObject>();
  return root;
}

void PanelVictoryIAP::Start() {
  if (MasterManager* hub = MasterManager::Instance()) manager = hub->handle<MasterManager>();
  if (UIManager* ui = UIManager::Instance()) ui->SwitchToScreenSpace();
  AnimationRayAndGlowEffect();
  if (auto* b = btnNext.get()) b->onClick.AddListener([this] { GoTOStartPanel(); });
  SniperUi::SetText(txtBtnNext, SniperUi::L("Next"));
  // Without a starter pack the catalogue is not read and offered_ stays null, which IAPCallback
  // treats as nothing to buy. The try-a-creature offer is set up in either case.
  if (SniperContext::Current().sniperServices().StarterPackOffered()) {
    LoadIAPUnit();
    InitStarterPackItem();
  } else {
    SniperUi::Show(starterPackItem, false);
  }
  InitTryThisSharkItem();
}

void PanelVictoryIAP::OnDestroy() {
  DestroyModels();
}

void PanelVictoryIAP::AnimationRayAndGlowEffect() {
  if (auto* ray = imgRay.get()) {
    const engine::Vector3 from = ray->transform().localPosition();
    // The ray is placed at x -300 and glides to xValue, 300 by default, at its own height. Restart
    // makes it jump back to the left edge for each pass instead of gliding back.
    engine::DOLocalMove(ray->transform(), {xValue, from.y, 0}, kRaySeconds)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void PanelVictoryIAP::LoadIAPUnit() {
  // Clearing first keeps a repeated call from listing chests twice. A key for which the store
  // returns nothing is skipped, so the list can be shorter than strInAppChests and its positions
  // need not match the keys.
  inAppUnits.clear();
  SniperServices& store = SniperContext::Current().sniperServices();
  for (const std::string& key : strInAppChests)
    if (auto unit = store.LoadInAppUnit(key)) inAppUnits.push_back(std::move(unit));
}

void PanelVictoryIAP::InitStarterPackItem() {
  // Nothing to sell without a chest in the catalogue.
  if (inAppUnits.empty()) {
    spdlog::warn("[sniper] no store chest for the starter pack; the offer is not shown");
    SniperUi::Show(starterPackItem, false);
    return;
  }
  // The result is used directly as an index, so the draw relies on an exclusive upper bound: ten
  // loaded chests give 0 to 9. The empty list has to be ruled out first, as it has no valid index.
  const int k = SniperContext::Current().random().Range(0, static_cast<int>(inAppUnits.size()));
  offered_ = inAppUnits[static_cast<std::size_t>(k)];
  const InAppUnit& unit = *offered_;
  sharkId = unit.in_app_product;
  if (auto* icon = imgProductIconIAP.get())
    icon->setSprite(std::string(::Constants::folderResourcesAnimalIconChest) + "i" +
                    std::to_string(sharkId));
  // A chest named "Tiger Chest" with 300 coins becomes "Tiger " after the replacement, so the
  // label reads "Tiger Shark" and, on the next line, "+ 300 coins".
  SniperUi::SetText(txtIAPValue, ReplaceAll(unit.strDisplayName, " Chest", " ") + "Shark \n + " +
                                     ChestCoins(unit) + " coins");
  SniperUi::SetText(txtTryThisForr2Level, SniperUi::L("Try this for 2 levels"));
  SniperUi::SetText(txtStarterPack, SniperUi::L("STARTER PACK"));
  SniperUi::SetText(txtValueRibbon,
                    "x3 " + SniperUi::L("VALUE") + "\n + \n" + SniperUi::L("No Ads"));
  // The store's localized price comes first; if it is empty, the catalogue price with a dollar
  // sign stands in.
  std::string price = SniperContext::Current().sniperServices().LocalizedPrice(unit.identifier);
  if (price.empty()) price = "$" + unit.price_current;
  SniperUi::SetText(txtPrice, price);
  // The listeners outlive this method, so they capture their own copy of the identifier instead of
  // the local reference to the unit.
  const std::string identifier = unit.identifier;
  if (auto* b = btnIAP.get()) {
    b->onClick.AddListener([this, identifier] { IAPCallback(identifier); });
    Pulse(b);
  }
  // Both buy buttons lead to the same callback with the same chest. The state check there ignores
  // a tap on one while a purchase begun with the other is running.
  if (TagManager::GetVictoryPanel() == kLargeBuyPanel) {
    if (auto* b = btnIAPLarge.get())
      b->onClick.AddListener([this, identifier] { IAPCallback(identifier); });
  } else {
    SniperUi::Show(btnIAPLarge, false);
  }
  if (engine::GameObject* effect = OfferModels::StarEffect(kStarFxAt))
    startFx = effect->handle<engine::GameObject>();
  ShowAnimatedProduct(sharkId);
}

void PanelVictoryIAP::ShowAnimatedProduct(int productId) {
  if (engine::GameObject* model = OfferModels::Creature(productId, kChestModelAt, kChestModelTurn))
    iapProduct = model->handle<engine::GameObject>();
}

void PanelVictoryIAP::InitTryThisSharkItem() {
  if (auto* offer = trythisshark.get()) offer->InitializeTrySHark();
}

void PanelVictoryIAP::IAPCallback(const std::string& productId) {
  if (productId.empty() || state_ != State::Offering || !offered_) return;
  SniperUi::PlaySFX("btnTap");
  // The callback holds a handle instead of a plain pointer because the panel may be gone when the
  // store answers. The answer has to come after PurchaseChest has returned:
  // OnPurchaseProductCompleted accepts it only in Buying, which is set below once the start has
  // succeeded.
  const bool started = SniperContext::Current().sniperServices().PurchaseChest(
      *offered_, [self = handle<PanelVictoryIAP>(), productId](bool bought) {
        if (auto* panel = self.get()) {
          panel->OnPurchaseProductCompleted(productId, bought);
        } else if (bought) {
          // Nobody shows it now: the purchase stays pending and the next start grants it.
          spdlog::info("[sniper] starter pack {} bought after its panel closed; granted later",
                       productId);
        }
      });
  if (!started) return;  // the store is not ready: the offer stays as it is
  state_ = State::Buying;
  ShowLoadingPanel();
}

void PanelVictoryIAP::ShowLoadingPanel() {
  SniperUi::Show(loadingPanel, true);
}

// The sheet stays for another quarter of a second after the answer, whatever the answer was, while
// the state changes at once.
engine::Routine PanelVictoryIAP::HideLoadingPanel() {
  co_await engine::WaitForSeconds(kHideLoadingSeconds);
  SniperUi::Show(loadingPanel, false);
}

void PanelVictoryIAP::LevelUp() {
  // A missing preference counts as level 0. With a maxLevel of 30, level 29 becomes 30 and level
  // 30 stays.
  const int level = engine::PlayerPrefs::GetInt(Constants::LSLevel, 0);
  if (level < AppDelegate::sharedManager().maxLevel)
    engine::PlayerPrefs::SetInt(Constants::LSLevel, level + 1);
}

void PanelVictoryIAP::OnPurchaseProductCompleted(const std::string& productID, bool bought) {
  StartCoroutine(HideLoadingPanel());
  if (state_ != State::Buying) return;
  if (!bought) {
    state_ = State::Offering;  // failed or cancelled: the offer as it was
    return;
  }
  // The win goes on and the chest is credited in one step: a stop in between keeps neither, and
  // the purchase stays pending for the next start.
  SniperServices& store = SniperContext::Current().sniperServices();
  // The step's result decides what follows: only true moves the panel on to Bought. The work is
  // done inside the callback, so nothing that belongs to the grant should be moved out of it.
  const bool granted = db::PlayerStep::Run("the starter pack was not saved in", [&] {
    MissionReward::ContinueAfterWin([] { LevelUp(); });
    return store.ClaimChest(productID);
  });
  if (!granted) {
    spdlog::error("[sniper] starter pack {} not granted now; it stays pending", productID);
    // Back in Offering, the buttons work again, so the player can still leave with Next.
    state_ = State::Offering;
    return;
  }
  // Nothing here leads out of Bought, so later calls to IAPCallback and GoTOStartPanel return at
  // once. The way on is the purchase-complete panel, which goes home by itself.
  state_ = State::Bought;
  Lock();
  // The offer's creatures and star effect go before LoadPurchaseComplete places its own, so the
  // two sets do not stand in view together.
  DestroyModels();
  // The purchase-complete panel takes the offer's place.
  SniperUi::Show(starterPackItem, false);
  if (auto* offer = trythisshark.get()) offer->gameObject().SetActive(false);
  if (MasterManager* hub = MasterManager::Instance())
    if (PlayerController* player = hub->playerController())
      if (auto* holder = player->playerHolder.get()) holder->SetActive(false);
  if (auto* complete = purchaseComplete.get()) {
    // The object was built inactive and LoadPurchaseComplete starts a coroutine on it, so it is
    // activated first.
    complete->gameObject().SetActive(true);
    complete->LoadPurchaseComplete(offered_);
  }
  if (UIManager* ui = UIManager::Instance()) ui->SwitchToScreenSpace();
}

// Hides the buttons for good, since nothing here shows them again. It therefore belongs only on
// the paths to Bought and Left, not on a failed purchase, which must keep the offer usable.
void PanelVictoryIAP::Lock() {
  SniperUi::Show(btnNext, false);
  SniperUi::Show(btnIAP, false);
  SniperUi::Show(btnIAPLarge, false);
  if (auto* offer = trythisshark.get()) offer->Lock();
}

void PanelVictoryIAP::DestroyModels() {
  Destroy(startFx);
  Destroy(iapProduct);
  // The try offer holds this model, but it is removed together with the panel's own.
  if (auto* offer = trythisshark.get()) Destroy(offer->tryThisProduct);
}

void PanelVictoryIAP::NextCallBack() {
  GoTOStartPanel();
}

void PanelVictoryIAP::GoTOStartPanel() {
  // During Buying this keeps the panel alive to receive the store's answer. Setting Left right
  // after the check makes a second tap, or the try offer's Play after Next, do nothing.
  if (state_ != State::Offering) return;
  state_ = State::Left;
  SniperUi::PlaySFX("btnTap");
  Lock();
  DestroyModels();
  // The panel destroys itself only when the hand-over returns false; on true it stays in place,
  // locked and without its models.
  if (!MissionHandOver::GoTOStartPanel(MissionHandOver::From::Victory))
    engine::GameObject::Destroy(gameObject());
}

}  // namespace Longsight
