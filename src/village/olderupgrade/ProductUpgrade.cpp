/*
 * Builds and drives a section that browses creatures with one index over two lists laid end to
 * end: the owned ones, then those not bought. Initialize(index) clamps the index and hands the
 * entry to ShowOwned or ShowNotOwned; productData, null in the second case, tells the other
 * methods which view is up. Level-ups and purchases pay through the shared wallet inside a
 * database transaction and put the memory state back when it fails. Wallet changes and re-enabling
 * raise a flag that LateUpdate turns into a single redraw. Start already shows a creature, so
 * loadProduct and model have to be set by then for it to reach the model.
 */
#include "src/village/olderupgrade/ProductUpgrade.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shell/widgets/DestroyObj.h"
#include "src/village/upgrade/ProductEvolve.h"
#include "src/village/upgrade/RemarksViewer.h"

namespace {
constexpr int kCoins = 1;
constexpr int kBucks = 3;
constexpr int kBucksPacks = 3;  // the coin shop's list of bucks packs
// evolveFX plays when a creature's level equals this or kLegendLevel. The test is equality, which
// works because PayLevel raises the level by one at a time.
constexpr int kAdultLevel = 11;
constexpr int kLegendLevel = 21;
constexpr float kFxSeconds = 1.1f;

void Open(Panel panel) {
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(PanelId(panel));
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->setText(text);
}

// Calls SetActive only on a real change, because the arrows pass through here every frame. An
// empty handle is ignored.
void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (auto* o = obj.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void Show(const engine::Handle<engine::Button>& button, bool shown) {
  if (auto* b = button.get(); b && b->gameObject().activeSelf() != shown)
    b->gameObject().SetActive(shown);
}

// The price part of a "resource,amount" entry.
std::pair<int, int> PriceOf(const std::string& buyPrice) {
  // "1,500" gives {1, 500}. Any other number of parts, or a part that std::stoi rejects, ends at
  // the warning and yields coins and 0. The result is used for display; payments hand the raw
  // string to the wallet.
  const auto parts = AppDelegate::ComponentsSeparatedByString(buyPrice, ",");
  try {
    if (parts.size() == 2) return {std::stoi(parts[0]), std::stoi(parts[1])};
  } catch (const std::exception&) {
  }
  spdlog::warn("[village] buy price '{}' is not a resource and an amount", buyPrice);
  return {kCoins, 0};
}
}  // namespace

void ProductUpgrade::AddModelWindow(engine::Transform* inside, engine::Color frameColor) {
  // The section's left part is the window in which the start panel's model of the creature shown
  // stands (the world is drawn under the canvas): a light pane, framed like the section, so the
  // model reads as this creature's picture and not as a creature swimming in the home.
  constexpr float kBorder = 8;
  // Positions count from the section's centre: with a width of 680 left is -340, so the 180-wide
  // window spans -340 to -160, exactly where the frame built in Build begins.
  const float left = -kSize.x / 2;
  const float width = kModelWindowWidth;
  const float middle = left + width / 2;
  engine::GameObject& window = ShellUi::Rect("ModelWindow", inside, {middle, 0}, {width, kSize.y});
  ShellUi::AddImage(window, engine::Color{frameColor.r, frameColor.g, frameColor.b, 0.2f});
  engine::Transform* w = &window.transform();
  // Half a border in from the edge: 125 - 4 = 121, so the 8-thick strip ends flush with the
  // section. There is no right strip, since the frame itself closes that side.
  const float top = kSize.y / 2 - kBorder / 2;
  ShellUi::AddImage(ShellUi::Rect("Top", w, {0, top}, {width, kBorder}), frameColor);
  ShellUi::AddImage(ShellUi::Rect("Bottom", w, {0, -top}, {width, kBorder}), frameColor);
  ShellUi::AddImage(ShellUi::Rect("Left", w, {-width / 2 + kBorder / 2, 0}, {kBorder, kSize.y}),
                    frameColor);
}

engine::GameObject& ProductUpgrade::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("ProductUpgrade", parent, kPosition, kSize);
  root.SetActive(false);  // wakes once its fields are set
  auto& section = root.AddComponent<ProductUpgrade>();
  engine::Transform* inside = &root.transform();
  const engine::Color frameColor = engine::Color::FromRGBA8(8, 32, 64, 220);
  engine::GameObject& frame = ShellUi::Rect("Frame", inside, {90, 0}, {500, kSize.y});
  ShellUi::AddImage(frame, frameColor);
  AddModelWindow(inside, frameColor);
  const auto button = [](const char* name, engine::Transform* under, engine::Vector2 at,
                         engine::Vector2 size, const char* caption) {
    return ShellUi::CaptionButton(name, under, at, size, caption).handle<engine::Button>();
  };
  const auto label = [](const char* name, engine::Transform* under, engine::Vector2 at,
                        engine::Vector2 size, int font) {
    engine::Text& text = ShellUi::Label(name, under, at, size, "", font);
    text.setColor(engine::Color::white());
    return text.handle<engine::Text>();
  };
  // Row 1: the arrows round the creature's name.
  section.btnLeftButton = button("btnLeft", inside, {-115, 85}, {80, 70}, "<");
  section.btnRightButton = button("btnRight", inside, {295, 85}, {80, 70}, ">");
  // The arrows are kept as objects too: UpdateButtonVisuals hides and shows these, while Start
  // attaches the taps to the buttons.
  section.btnLeft = section.btnLeftButton->gameObject().handle<engine::GameObject>();
  section.btnRight = section.btnRightButton->gameObject().handle<engine::GameObject>();
  section.txtProductName = label("txtProductName", inside, {90, 85}, {320, 70}, 38);

  // Row 2: the level (owned view) and the counters with their shop buttons.
  const auto counter =
      [&](const char* name, int resid, float x, float width, engine::Handle<engine::Text>& value,
          engine::Handle<engine::RectTransform>& rect, engine::Handle<engine::Button>& plus) {
        engine::GameObject& box = ShellUi::Rect(name, inside, {x, 0}, {width, 64});
        ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.85f});
        // In a box 180 wide half is 90: the icon covers -86 to -46, the value -42 to 42 and the
        // plus button 48 to 88, so they don't overlap. A narrower box shrinks the value first.
        const float half = width / 2;
        ShellUi::AddImage(ShellUi::Rect("Icon", &box.transform(), {-half + 24, 0}, {40, 40}),
                          engine::Color::white(), ResourceUtility::ResourceImageGetter(resid));
        value = ShellUi::Label("Value", &box.transform(), {0, 0}, {width - 96, 60}, "0", 32)
                    .handle<engine::Text>();
        rect = engine::RectTransform::Of(box).handle<engine::RectTransform>();
        plus = button("btnPlus", &box.transform(), {half - 22, 0}, {40, 56}, "+");
      };
  counter("Coins", kCoins, 95, 180, section.txtOwnedCoin, section.coinRect, section.btnCoinPlus);
  counter("Bucks", kBucks, 265, 150, section.txtOwnedBucks, section.bucksRect,
          section.btnBucksPlus);

  // The owned view: the level, the level-up button with its price, the evolve button.
  engine::GameObject& owned = ShellUi::Fill("ProductUpgradeHolder", inside);
  // What belongs to one view hangs under its holder, so switching views means toggling two
  // objects. The name, arrows and counters sit outside both holders and stay visible in either
  // view.
  section.ProductUpgradeHolder = owned.handle<engine::GameObject>();
  engine::Transform* o = &owned.transform();
  section.txtLVL = label("txtLVL", o, {-75, 0}, {150, 64}, 36);
  engine::Button& up = ShellUi::CaptionButton("btnUpdateButton", o, {0, -85}, {300, 74}, "");
  section.btnUpdateButton = up.handle<engine::Button>();
  engine::Transform* u = &up.gameObject().transform();
  section.imgCostCoin =
      ShellUi::AddImage(ShellUi::Rect("imgCostCoin", u, {-100, 0}, {46, 46}),
                        engine::Color::white(), ResourceUtility::ResourceImageGetter(kCoins))
          .handle<engine::Image>();
  section.txtCoinCost =
      ShellUi::Label("txtCoinCost", u, {25, 0}, {200, 64}, "", 36).handle<engine::Text>();
  section.btnEvolveButton = button("btnEvolveButton", o, {250, -85}, {170, 74}, "Evolve");

  // The not-owned view: the price and the buy button.
  engine::GameObject& buy = ShellUi::Fill("ProductBuyHolder", inside);
  section.ProductBuyHolder = buy.handle<engine::GameObject>();
  engine::Transform* n = &buy.transform();
  engine::Button& purchase =
      ShellUi::CaptionButton("btnBuyUnownedProduct", n, {0, -85}, {300, 74}, "");
  section.btnBuyUnownedProduct = purchase.handle<engine::Button>();
  engine::Transform* b = &purchase.gameObject().transform();
  section.imgResourceType =
      ShellUi::AddImage(ShellUi::Rect("imgResourceType", b, {-100, 0}, {46, 46}),
                        engine::Color::white(), ResourceUtility::ResourceImageGetter(kCoins))
          .handle<engine::Image>();
  section.txtPrice =
      ShellUi::Label("txtPrice", b, {25, 0}, {200, 64}, "", 36).handle<engine::Text>();
  // These two captions never change, so no field keeps them; they appear and vanish with the
  // holder.
  label("txtBuy", n, {250, -85}, {170, 74}, 36)->setText("Buy");
  label("txtNotOwned", n, {-75, 0}, {150, 64}, 30)->setText("Not owned");
  buy.SetActive(false);
  // Activation comes last because Start attaches listeners through the handles set above and skips
  // an empty one, which would leave that button dead.
  root.SetActive(true);
  return root;
}

ProductUpgrade* ProductUpgrade::sharedManager() {
  return core::SceneInstance<ProductUpgrade>::Get();
}

// "12,5;40,3" gives 12 and 40; whatever follows the first comma of an entry is not read. An entry
// that doesn't start with a number is logged and skipped, and the rest are still taken.
std::vector<int> ProductUpgrade::RewardIds(const std::string& productList) {
  std::vector<int> ids;
  for (const auto& entry : AppDelegate::ComponentsSeparatedByString(productList, ";")) {
    const auto parts = AppDelegate::ComponentsSeparatedByString(entry, ",");
    if (parts.empty()) continue;
    try {
      ids.push_back(std::stoi(parts.front()));
    } catch (const std::exception&) {
      spdlog::warn("[village] reward creature '{}' is not an id", entry);
    }
  }
  return ids;
}

std::vector<std::shared_ptr<DBProductInfo>> ProductUpgrade::NotOwnedEntries(
    const std::vector<std::shared_ptr<DBProductInfo>>& notBought, bool variantB,
    const std::vector<int>& rewardIds) {
  std::vector<std::shared_ptr<DBProductInfo>> entries;
  for (const auto& info : notBought) {
    if (!info) continue;
    // EntryCount repeats this filter without building the list, so a change here has to be made
    // there as well.
    if (variantB &&
        std::find(rewardIds.begin(), rewardIds.end(), info->productid) != rewardIds.end())
      continue;
    entries.push_back(info);
  }
  return entries;
}

// With 5 entries, 7 becomes 4 and -1 becomes 0. An empty list also gives 0, which is no valid
// position, so callers still have to check before indexing.
int ProductUpgrade::Clamp(int index, int count) {
  if (count <= 0 || index < 0) return 0;
  return std::min(index, count - 1);
}

// Level 7 with cap 10 and top cap 30 reads "7/10"; at level 30 it reads just "30".
std::string ProductUpgrade::LevelText(int level, int cap, int topCap) {
  if (level >= topCap) return std::to_string(topCap);
  return std::to_string(level) + "/" + std::to_string(cap);
}

void ProductUpgrade::Awake() {
  core::SceneInstance<ProductUpgrade>::SetFirst(*this);
}

void ProductUpgrade::Start() {
  // Has to come before Initialize, whose not-owned list is filtered by these ids on variant B.
  rewardProductID = RewardIds(kRewardProductList);
  Initialize();
  // The listeners hold a handle instead of this, so a tap that arrives after the section is
  // destroyed does nothing.
  const auto wire = [self = handle<ProductUpgrade>()](const engine::Handle<engine::Button>& b,
                                                      void (ProductUpgrade::*fn)()) {
    if (auto* button = b.get())
      button->onClick.AddListener([self, fn] {
        if (auto* section = self.get()) (section->*fn)();
      });
  };
  wire(btnEvolveButton, &ProductUpgrade::EvolveButtonCallback);
  wire(btnUpdateButton, &ProductUpgrade::UpgradeCallBack);
  wire(btnCoinPlus, &ProductUpgrade::CoinPlusButtonCallback);
  wire(btnBuyUnownedProduct, &ProductUpgrade::BuyProduct);
  wire(btnBucksPlus, &ProductUpgrade::BucksPlusButtonCallback);
  const auto arrow = [self = handle<ProductUpgrade>()](const engine::Handle<engine::Button>& b,
                                                       int step) {
    if (auto* button = b.get())
      button->onClick.AddListener([self, step] {
        if (auto* section = self.get()) section->ChangeSelectedProductCallback(step);
      });
  };
  arrow(btnLeftButton, -1);
  arrow(btnRightButton, 1);
  // Initialize leaves the level-up button's sprite and tappable state alone; this call sets them,
  // which is why it follows Initialize here and in the other callers.
  CheckforEvolveButton();
  // The counters follow the wallet (a coin pack bought, a reward claimed) while the section lives.
  walletListener_ = ResourcesData::onUpdateResource().Subscribe([self = handle<ProductUpgrade>()] {
    if (auto* section = self.get()) {
      section->UpdateScoreBar();
      // Every level-up and evolve pays through the wallet, here or on another screen.
      section->refreshShown_ = true;
    }
  });
}

// LateUpdate doesn't run while the section is disabled, so whatever changed in the meantime is
// picked up on the next frame after it returns.
void ProductUpgrade::OnEnable() {
  refreshShown_ = true;
}

void ProductUpgrade::LateUpdate() {
  // Several wallet events in one frame collapse into one redraw, done after the code that raised
  // them has finished with the creature's rows.
  if (!refreshShown_) return;
  refreshShown_ = false;
  // In the not-owned view there is no level or price to renew; the wallet listener has already
  // updated the counters.
  if (!productData) return;
  // A creature bought elsewhere comes first in the browse list and moves the shown one along:
  // the index follows it, so the arrows go on from the creature on screen.
  const auto owned = Owned();
  // Entries are matched by pointer, not by id. If the shown creature was at 0 and a new one now
  // precedes it, the index becomes 1; without a match it stays as it was.
  for (std::size_t i = 0; i < owned.size(); ++i)
    if (owned[i] == productData) selectedIndex = static_cast<int>(i);
  AssignProductValues();
  CheckforEvolveButton();
}

// Compares the ids of the owned rows, not of the catalogue entries. It is false in the not-owned
// view, where productData is null.
bool ProductUpgrade::ShowsSelectedProduct() const {
  const auto selected = ProductData::GetSelectedProductData();
  return productData && selected && productData->myProduct && selected->myProduct &&
         productData->myProduct->my_productid == selected->myProduct->my_productid;
}

void ProductUpgrade::OnDestroy() {
  // The id stays 0 until Start has subscribed, so a section destroyed earlier has nothing to give
  // back.
  if (walletListener_ != 0 && engine::Process::Running())
    ResourcesData::onUpdateResource().Unsubscribe(walletListener_);
  walletListener_ = 0;
  core::SceneInstance<ProductUpgrade>::Clear(*this);
}

void ProductUpgrade::Update() {
  // Repeated every frame so the arrows follow lists that change elsewhere without telling this
  // section.
  UpdateButtonVisuals();
  if (AppDelegate::sharedManager().allProductData.empty()) {
    Show(btnUpdateButton, false);
    Show(btnEvolveButton, false);
  }
}

std::vector<std::shared_ptr<ProductData>> ProductUpgrade::Owned() const {
  return AppDelegate::sharedManager().GetAllProductDataReverse();
}

std::vector<std::shared_ptr<DBProductInfo>> ProductUpgrade::NotOwned() const {
  return NotOwnedEntries(ProductData::GetAllNotBuyProduct(),
                         AppDelegate::GetDomainType() == DomainType::B, rewardProductID);
}

int ProductUpgrade::EntryCount() const {
  // Counted without copying the lists: the arrows ask every frame.
  const bool variantB = AppDelegate::GetDomainType() == DomainType::B;
  const auto& notBought = ProductData::GetAllNotBuyProduct();
  // Must accept exactly the entries NotOwnedEntries keeps, null check included. Otherwise the
  // right arrow would vanish before the last creature or remain after it.
  const auto offered = std::count_if(notBought.begin(), notBought.end(), [&](const auto& info) {
    return info && !(variantB && std::find(rewardProductID.begin(), rewardProductID.end(),
                                           info->productid) != rewardProductID.end());
  });
  return static_cast<int>(AppDelegate::sharedManager().allProductData.size()) +
         static_cast<int>(offered);
}

void ProductUpgrade::Initialize() {
  Initialize(ProductData::GetSelectedProductIndex());
}

void ProductUpgrade::Initialize(int index) {
  const auto owned = Owned();
  const auto notOwned = NotOwned();
  const int n = static_cast<int>(owned.size());
  // With 3 owned and 2 not owned, index 3 shows notOwned[0], and 9 is clamped to 4, which shows
  // notOwned[1]. When both lists are empty the index is 0 and neither branch runs. The lists are
  // fetched on each call because a purchase moves a creature from one to the other.
  selectedIndex = Clamp(index, n + static_cast<int>(notOwned.size()));
  if (selectedIndex < n) {
    ShowOwned(owned[static_cast<std::size_t>(selectedIndex)]);
  } else if (selectedIndex - n < static_cast<int>(notOwned.size())) {
    ShowNotOwned(*notOwned[static_cast<std::size_t>(selectedIndex - n)]);
  }
  UpdateButtonVisuals();
}

void ProductUpgrade::ShowNotOwned(const DBProductInfo& info) {
  // Null marks the not-owned view: the level-up, evolve and redraw paths all return early on it.
  productData = nullptr;
  if (loadProduct) loadProduct(info.productid);
  // Blackens the creature into a silhouette. It follows loadProduct so the colour lands on the
  // model that call put up, and true includes inactive children.
  if (auto* shown = model ? model() : nullptr)
    for (auto* mesh : shown->GetComponentsInChildren<engine::MeshView>(true))
      mesh->color = engine::Color::black();
  Show(ProductUpgradeHolder, false);
  Show(ProductBuyHolder, true);
  SetText(txtProductName, info.product_name.value_or(""));
  const auto [resid, amount] = PriceOf(info.buy_price.value_or(""));
  SetText(txtPrice, StorePanel::GetStringFromValue(amount));
  if (auto* image = imgResourceType.get())
    image->setSprite(ResourceUtility::ResourceImageGetter(resid));
}

void ProductUpgrade::ShowOwned(const std::shared_ptr<ProductData>& owned) {
  productData = owned;
  // Browsing to an owned creature also selects it. The id is stored before loadProduct(0), because
  // 0 asks for the selected creature and would otherwise show the previous one. ShowNotOwned
  // passes the id itself and leaves the selection untouched.
  if (owned->productInfo)
    engine::PlayerPrefs::SetInt(Constants::SelectedProductId, owned->productInfo->productid);
  if (loadProduct) loadProduct(0);
  AssignProductValues();
  AssignAndShowRemarks();
}

void ProductUpgrade::AssignProductValues() {
  // Without its catalogue entry or owned row nothing is touched, so the view shown before remains.
  if (!productData || !productData->productInfo || !productData->myProduct) return;
  Show(ProductBuyHolder, false);
  Show(ProductUpgradeHolder, true);
  const auto& info = *productData->productInfo;
  maxEvolveInfo = DBFighterEvolve::Create(info.tier, info.rarity);
  SetText(txtProductName, info.product_name.value_or(""));
  const int level = productData->myProduct->my_level;
  const int cap =
      productData->fighterEvolveInfo ? productData->fighterEvolveInfo->level_capacity : 0;
  // cap is the limit at the creature's present tier and topCap the one at its catalogue tier. If
  // no evolve row is found for that tier, the present cap serves as both.
  const int topCap = maxEvolveInfo ? maxEvolveInfo->level_capacity : cap;
  SetText(txtLVL, LevelText(level, cap, topCap));
  UpdateScoreBar();
  // Remembered so that UpgradeCallBack can tell whether the price changed after it was put on the
  // button.
  shownPrice_ = productData->strFighterUpdatePrice;
  const auto entries =
      AppDelegate::ComponentsSeparatedByString(productData->strFighterUpdatePrice, ";");
  // Only the first entry of the price is displayed, and only if it is in coins, since the button's
  // icon is fixed to coins. PayLevel still hands the wallet the whole string.
  if (!entries.empty()) {
    const auto [resid, amount] = PriceOf(entries.front());
    if (resid == kCoins) SetText(txtCoinCost, StorePanel::GetStringFromValue(amount));
  }
  // At level 9 of 10 evolving stays hidden; at 10 of 10 the price just written is blanked, and
  // evolving is offered while the owned tier is below the catalogue tier. This must run after the
  // price is set, or the blank would be overwritten.
  if (level < cap) {
    Show(btnEvolveButton, false);
  } else {
    SetText(txtCoinCost, "");
    Show(btnEvolveButton, productData->myProduct->my_tier < info.tier);
  }
  UpdateButtonVisuals();
}

void ProductUpgrade::UpdateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  SetText(txtOwnedCoin, StorePanel::GetStringFromValue(wallet.AmountOfResources(kCoins)));
  SetText(txtOwnedBucks, StorePanel::GetStringFromValue(wallet.AmountOfResources(kBucks)));
}

void ProductUpgrade::UpdateButtonVisuals() {
  const int count = EntryCount();
  // One entry or none leaves nothing to browse. With 5 entries the left arrow is hidden at index 0
  // and the right one at index 4.
  if (count < 2) {
    Show(btnLeft, false);
    Show(btnRight, false);
    return;
  }
  Show(btnLeft, selectedIndex > 0);
  Show(btnRight, selectedIndex < count - 1);
}

void ProductUpgrade::ChangeSelectedProductCallback(int value) {
  SoundManager::PlayShared(&SoundManager::TapButton);
  // The step may run past either end, for instance if a list shrank since the last frame;
  // Initialize clamps it.
  Initialize(selectedIndex + value);
  CheckforEvolveButton();
}

void ProductUpgrade::CheckforEvolveButton() {
  if (!productData || !productData->myProduct || !productData->productInfo) return;
  const int cap =
      productData->fighterEvolveInfo ? productData->fighterEvolveInfo->level_capacity : 0;
  // A creature without an evolve row has cap 0 and so counts as being at its cap. In that state
  // the level-up button stays visible but can't be tapped, and it wears the max-level sprite
  // without the coin.
  const bool belowCap = productData->myProduct->my_level < cap;
  if (auto* button = btnUpdateButton.get()) {
    Show(btnUpdateButton, true);
    button->setInteractable(belowCap);
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
      image->setSprite(belowCap ? spriteLevelUp : spriteMaxLevel);
  }
  if (auto* coin = imgCostCoin.get()) coin->gameObject().SetActive(belowCap);
  Show(btnEvolveButton,
       !belowCap && productData->myProduct->my_tier < productData->productInfo->tier);
}

bool ProductUpgrade::PayLevel() {
  // The caller has already checked productData, its two owned rows and fighterUpdateInfo; all are
  // dereferenced here without another look.
  ProductData& p = *productData;
  ResourcesData& wallet = ResourcesData::sharedManager();
  // Copies by value, because the transaction covers the database and not these objects. The catch
  // block writes them back so that memory matches the stored rows again.
  const DBMyProduct product = *p.myProduct;
  const DBMyFighter fighter = *p.myFighter;
  const std::string price = p.strFighterUpdatePrice;
  try {
    db::Transaction tx(DatabaseManager::Player());
    // A refused payment is thrown so that it takes the same way out as a database error, before
    // Commit and through the restore below.
    if (!wallet.AddResourceToBuy(price)) throw std::runtime_error("the price was not paid");
    p.myProduct->my_level += 1;
    p.myProduct->UpdateDatabase();
    auto& f = *p.myFighter;
    const auto& u = *p.fighterUpdateInfo;
    f.fighter_level += 1;
    f.power += u.power;
    f.health += u.health;
    f.attack += u.attack;
    f.defence += u.defence;
    f.speed += u.speed;
    f.UpdateDatabase();
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[village] creature level-up not saved: {}", e.what());
    *p.myProduct = product;
    *p.myFighter = fighter;
    // The wallet's amounts may already have been lowered in memory, so they are read back from
    // storage.
    wallet.LoadData();
    return false;
  }
  // Until now the price string is the one for the level just left. It is recomputed only after the
  // commit, so a failed level-up keeps its price.
  p.setFighterUpdatePrice();
  return true;
}

void ProductUpgrade::UpgradeCallBack() {
  if (!productData || !productData->myProduct || !productData->myFighter ||
      !productData->fighterUpdateInfo)
    return;
  const std::string price = productData->strFighterUpdatePrice;
  if (price != shownPrice_) {
    // The creature changed on another screen since the price was shown: show the real one first,
    // and charge it only on the next tap.
    AssignProductValues();
    CheckforEvolveButton();
    return;
  }
  // An empty price counts as not payable, not as free, and leads to the reward panel just like a
  // lack of funds.
  if (price.empty() || !ResourcesData::sharedManager().CheckResourceAvailable(price, false)) {
    LoadAndAssignRewardPanel();
    Log::L("Resource Not Enough");
    return;
  }
  if (!PayLevel()) return;
  // Read after payment, so this is the new level: going from 10 to 11 plays the effect.
  const int level = productData->myProduct->my_level;
  if ((level == kAdultLevel || level == kLegendLevel) && evolveFX) evolveFX();
  // Also renews shownPrice_; without that the next tap would be taken for a stale price and only
  // redraw.
  AssignProductValues();
  UpdateScoreBar();
  PlayLevelUpEffects();
  CheckforEvolveButton();
}

void ProductUpgrade::PlayLevelUpEffects() {
  SoundManager::PlayShared(&SoundManager::SharkUpgrade);
  engine::GameObject& fx = engine::GameObject::Create("LevelupFX");
  fx.transform().setPosition({-0.5f, 21, -25});
  fx.transform().setEulerAngles({0, 180, 90});
  fx.AddComponent<DestroyObj>().timer = kFxSeconds;
  if (auto* shown = model ? model() : nullptr)
    engine::DOPunchScale(shown->transform(), {0.3f, 0.3f, 0.3f}, 0.15f, 10, 1);
  engine::Text* label = txtLVL.get();
  if (!label) return;
  // A quick second tap can arrive in the middle of the previous shake, so the label goes back to
  // full size before a new one starts.
  label->gameObject().transform().setLocalScale({1, 1, 1});
  // Stops the earlier routine, whose final scale reset would otherwise land inside the new shake.
  // The flag says whether an id was ever stored; it isn't cleared when a routine ends.
  if (hasLevelUpRoutine_) StopCoroutine(levelUpRoutine);
  hasLevelUpRoutine_ = true;
  // The label is passed as a parameter, not captured: a coroutine copies its parameters into its
  // own frame, whereas the captures would die with the temporary lambda at the first suspension.
  levelUpRoutine = StartCoroutine([](engine::Handle<engine::Text> text) -> engine::Routine {
    if (auto* t = text.get()) {
      engine::Transform& tr = t->gameObject().transform();
      engine::DOShakeScale(tr, 0.65f, 0.3f, 10, 90, true);
      // The tween goes to green and back in two loops of 0.1 s, and this saved colour is set at
      // the end so the label lands exactly on it.
      const engine::Color before = t->color();
      engine::DOColor(
          *t, [text] { return text ? text->color() : engine::Color::white(); },
          [text](engine::Color c) {
            if (auto* x = text.get()) x->setColor(c);
          },
          engine::Color::green(), 0.1f)
          .SetLoops(2, engine::LoopType::Yoyo)
          .OnComplete([text, before] {
            if (auto* x = text.get()) x->setColor(before);
          });
    }
    // Longer than the 0.65 s shake, so the reset to full size comes after it has ended.
    co_await engine::WaitForSeconds(1.0f);
    if (auto* t = text.get()) t->gameObject().transform().setLocalScale({1, 1, 1});
  }(txtLVL));
}

void ProductUpgrade::EvolveButtonCallback() {
  if (!productData || !productData->myProduct) return;
  Open(Panel::Evolve);
  // Passes the id of the owned row, not the catalogue id, and only after the panel has been
  // opened. The hook is optional.
  if (const auto& load = HubServices::Current().loadEvolveScreen)
    load(productData->myProduct->my_productid);
}

void ProductUpgrade::BuyProduct() {
  const int n = static_cast<int>(Owned().size());
  const auto notOwned = NotOwned();
  // With 3 owned creatures, selectedIndex 4 means notOwned[1]. An owned creature gives a negative
  // number and the tap is dropped. Both lists are read afresh, so the bounds are checked again.
  const int at = selectedIndex - n;
  if (at < 0 || at >= static_cast<int>(notOwned.size())) return;
  const auto info = notOwned[static_cast<std::size_t>(at)];
  const std::string price = info->buy_price.value_or("");
  ResourcesData& wallet = ResourcesData::sharedManager();
  if (!wallet.CheckResourceAvailable(price, false)) {
    LoadAndAssignRewardPanel();
    return;
  }
  SoundManager::PlayShared(&SoundManager::ProductBuyButton);
  try {
    // The payment and the creature's rows reach the file together or not at all.
    db::Transaction tx(DatabaseManager::Player());
    // Either step failing throws past Commit, so a creature can't be stored without its payment or
    // paid for without being created.
    if (!wallet.AddResourceToBuy(price)) throw std::runtime_error("the price was not paid");
    if (!ProductData::CreateProductInDatabase(info->productid, false, 1, ""))
      throw std::runtime_error("the creature was not created");
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[village] creature {} not bought: {}", info->productid, e.what());
    // Both the wallet and the creature list may hold half of the failed purchase in memory, so
    // each is reloaded from storage.
    wallet.LoadData();
    ProductData::ReloadProductData();
    return;
  }
  UpdateScoreBar();
  // Owned creatures are listed newest first, so index 0 is the one just bought; showing it also
  // makes it the selected creature.
  Initialize(0);
  CheckforEvolveButton();
}

void ProductUpgrade::IAPCallback() {
  Open(Panel::IAP);
}

void ProductUpgrade::CoinPlusButtonCallback() {
  Open(Panel::IAP);
}

void ProductUpgrade::BucksPlusButtonCallback() {
  Open(Panel::IAP);
  // The shop is opened first and then asked for its bucks list; the coin button opens the same
  // panel without choosing a list.
  if (const auto& initialize = HubServices::Current().initializeIap) initialize(kBucksPacks);
}

void ProductUpgrade::CrossCallback() {
  engine::GameObject::Destroy(gameObject());
}

void ProductUpgrade::EvolveFXVisual() {
  // Makes the same level check as UpgradeCallBack but without a level-up, so the effect can be
  // played for the creature as it stands.
  if (!productData || !productData->myProduct) return;
  const int level = productData->myProduct->my_level;
  if ((level == kAdultLevel || level == kLegendLevel) && evolveFX) evolveFX();
}

void ProductUpgrade::AssignAndShowRemarks() {
  if (!productData || !productData->myProduct || !productData->productInfo) return;
  // The rows are optional, and an empty handle is skipped. With an owned tier of 2 and a catalogue
  // tier of 4, the two tier rows receive 2 and 4.
  const auto show = [](const engine::Handle<RemarksViewer>& row, int value) {
    if (auto* viewer = row.get()) {
      viewer->SetRemarkValue(value);
      viewer->ShowRemarkValue();
    }
  };
  show(starRemarks, productData->productInfo->star);
  show(foreGorundTierRemarks, productData->myProduct->my_tier);
  show(backGroundTierRemarks, productData->productInfo->tier);
}

void ProductUpgrade::LoadAndAssignRewardPanel() {
  // Shares the evolve screen's panel, so a lack of funds is answered the same way in both places.
  ProductEvolve::LoadAndAssignRewardPanel();
}
