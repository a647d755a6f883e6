/*
 * Runs the creature market from opening to closing. Open has the registered template build the
 * panel; Start then covers the hub and fills the grid, whose cells call SelectItem to show a model
 * and the controls that fit the creature's state. Buying, by price or by ads, ends in
 * ProductData::BuyProductFinal and asks for a reload, which LateUpdate carries out by rebuilding
 * the grid around the stored selected creature. The model stands under a holder of its own outside
 * the panel, so closing, hiding and destroying the market must deal with it separately.
 */
#include "src/village/market/PanelMarket.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshView.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/minigames/MiniGameManager.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shell/widgets/MaterialBlock.h"
#include "src/village/market/MarketItem.h"
#include "src/village/market/MarketPanelButtons.h"
#include "src/village/market/PlayerHelper.h"

namespace Fernhaven::Scripts::PanelMarket {

namespace {
// A cell's width plus a gap of 10, 210 in all; it serves as column spacing and as row height.
constexpr float kCellStep = MarketItem::kSize + 10;
// Where the selected creature's model stands: in the open band of the panel under its tabs.
const engine::Vector3 kModelPosition{0, 2.1f, -5.5f};
const engine::Vector3 kModelRotation{25, 125, 13};
const engine::Color kPanelColour = engine::Color::FromRGBA8(16, 44, 80);

// This helper and the next two do nothing when the handle is unset or its object has gone, so
// callers need no null checks.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}
template <class T>
void ShowOf(const engine::Handle<T>& component, bool shown) {
  // The component's whole object is switched, so its children follow: hiding textUnlockLevel hides
  // txtLevelSource too.
  if (auto* c = component.get()) c->gameObject().SetActive(shown);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}
engine::Text& WhiteLabel(const char* name, engine::Transform* parent, engine::Vector2 at,
                         engine::Vector2 size, const std::string& text, int fontSize) {
  engine::Text& label = ShellUi::Label(name, parent, at, size, text, fontSize);
  label.setColor(engine::Color::white());
  label.setRaycastTarget(false);
  return label;
}

// The buy button: the amount and the icon of the resource it costs.
void BuildBuyButton(PanelMarket& panel, engine::Transform* holder) {
  engine::Button& buy = ShellUi::CaptionButton("btnBuy", holder, {-230, 0}, {400, 140}, "");
  engine::Transform* inside = &buy.transform();
  engine::GameObject& icon = ShellUi::Rect("imgPriceResource", inside, {-120, 0}, {80, 80});
  auto& image =
      ShellUi::AddImage(icon, engine::Color::white(), ResourceUtility::ResourceImageGetter(1));
  image.setRaycastTarget(false);
  panel.imgPriceResource = image.handle<engine::Image>();
  engine::Text& price = ShellUi::Label("textBuyPrice", inside, {40, 0}, {240, 110}, "", 54);
  price.setRaycastTarget(false);
  panel.textBuyPrice = price.handle<engine::Text>();
  panel.btnBuy = buy.handle<engine::Button>();
}

void BuildAdButton(PanelMarket& panel, engine::Transform* holder) {
  engine::Button& ad = ShellUi::CaptionButton("btnBuyAd", holder, {230, 0}, {400, 140}, "");
  engine::Transform* inside = &ad.transform();
  engine::Text& caption = ShellUi::Label("Caption", inside, {-50, 0}, {260, 110}, "Watch Ads", 44);
  caption.setRaycastTarget(false);
  engine::Text& count = ShellUi::Label("txtAdCount", inside, {130, 0}, {120, 110}, "0/3", 44);
  count.setRaycastTarget(false);
  panel.txtAdCount = count.handle<engine::Text>();
  panel.btnBuyAd = ad.handle<engine::Button>();
}

// The three tabs are centred at -330, 0 and 330; with a width of 310 that leaves 20 between
// neighbours.
void BuildTabs(engine::Transform* parent) {
  engine::GameObject& strip = ShellUi::Rect("MarketPanelButtons", parent, {0, -90}, {1000, 110});
  auto& tabs = strip.AddComponent<MarketPanelButtons>();
  const char* kNames[] = {"Sharks", "Fish", "Giants"};
  for (int i = 0; i < 3; ++i) {
    engine::Button& button =
        ShellUi::CaptionButton(std::string("Tab") + std::to_string(i), &strip.transform(),
                               {static_cast<float>(i - 1) * 330, 0}, {310, 100}, kNames[i]);
    ButtonsData data;
    data.button = button.handle<engine::Button>();
    // The label to recolour is the caption inside the button itself.
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>())
      data.txtLower = label->handle<engine::Text>();
    data.spriteDefault = "tab-default";
    data.spriteSelected = "tab-selected";
    // The index is left at its default here, since MarketPanelButtons::Start numbers the tabs by
    // position.
    tabs.buttonsData.push_back(data);
  }
}

// The buy buttons, the play button and the level requirement share one area of the panel.
// CheckProduct hides the three before it shows the one that fits.
void BuildSelection(PanelMarket& panel, engine::Transform* inside) {
  panel._txtProductName =
      WhiteLabel("_txtProductName", inside, {0, 220}, {900, 90}, "", 60).handle<engine::Text>();
  engine::GameObject& holder = ShellUi::Rect("buyBtnHolder", inside, {0, 50}, {900, 150});
  BuildBuyButton(panel, &holder.transform());
  BuildAdButton(panel, &holder.transform());
  panel.buyBtnHolder = holder.handle<engine::GameObject>();
  panel.btnPlay = ShellUi::CaptionButton("btnPlay", inside, {0, 50}, {420, 140}, "Play")
                      .handle<engine::Button>();
  engine::Text& unlock = WhiteLabel("textUnlockLevel", inside, {0, 70}, {900, 90}, "", 56);
  panel.textUnlockLevel = unlock.handle<engine::Text>();
  // The market's levels are the mini-games' levels added up, not the village level: the line
  // under the requirement says so, with the player's own total.
  panel.txtLevelSource =
      WhiteLabel("txtLevelSource", &unlock.gameObject().transform(), {0, -70}, {900, 50}, "", 34)
          .handle<engine::Text>();
}
}  // namespace

PanelMarket* PanelMarket::Instance() {
  return core::SceneInstance<PanelMarket>::Get();
}

engine::GameObject& PanelMarket::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelMarket", parent);
  root.SetActive(false);                               // wakes once its fields are set
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0});  // keeps taps off the hub below
  auto& panel = root.AddComponent<PanelMarket>();
  engine::Transform* inside = &root.transform();
  engine::GameObject& top = ShellUi::Rect("TopBar", inside, {0, 780}, {1080, 360});
  ShellUi::AddImage(top, kPanelColour);
  WhiteLabel("Title", &top.transform(), {-250, 90}, {500, 120}, "Market", 72);
  engine::Text& level = WhiteLabel("txtUserLevel", &top.transform(), {170, 75}, {340, 80}, "", 48);
  panel.txtUserLevel = level.handle<engine::Text>();
  WhiteLabel("Caption", &level.gameObject().transform(), {0, 55}, {340, 40}, "Mini-games", 30);
  panel.btnCross = ShellUi::CaptionButton("btnCross", &top.transform(), {450, 90}, {130, 130}, "X")
                       .handle<engine::Button>();
  BuildTabs(&top.transform());
  engine::GameObject& lower = ShellUi::Rect("Lower", inside, {0, -405}, {1080, 1110});
  ShellUi::AddImage(lower, kPanelColour);
  BuildSelection(panel, inside);
  engine::RectTransform& content = ShellUi::ScrollList(&lower.transform(), {0, -95}, {1080, 900},
                                                       10, engine::Color::FromRGBA8(10, 34, 64));
  // The rows of cells go into this scrolled content object, and ClearCells empties it again.
  panel._contentTr = content.gameObject().handle<engine::GameObject>();
  root.SetActive(true);
  return root;
}

PanelMarket* PanelMarket::Open() {
  // A second request while the market exists returns the same panel and builds nothing.
  if (auto* open = Instance()) return open;
  UIManager* manager = UIManager::sharedManager();
  engine::GameObject* canvas = manager ? manager->AnimationCanvas.get() : nullptr;
  if (!canvas) {
    spdlog::warn("[market] the home screen is not loaded; the market does not open");
    return nullptr;
  }
  engine::GameObject* root =
      PanelRegistry::Current().InstantiateTemplate(kTemplate, &canvas->transform());
  // Callers must expect null, both here and when the home canvas is missing. The cross promotion
  // is stopped only after the panel has really been built.
  if (!root) return nullptr;
  HubServices::Current().StopCrossPromo();
  return root->GetComponent<PanelMarket>();
}

// Groups the creatures as unlocked, owned, locked, skipping null entries. The unlocked group is
// reversed while the other two keep the store's order: A unlocked, B owned, C unlocked, D locked
// becomes C, A, B, D.
PanelMarket::InfoList PanelMarket::ReArrangePlayerInfoList(
    const InfoList& store, const std::function<PlayerState(const DBProductInfo&)>& stateOf) {
  InfoList unlocked, owned, locked;
  for (const auto& info : store) {
    if (!info) continue;
    switch (stateOf(*info)) {
      case PlayerState::Unlocked:
        unlocked.push_back(info);
        break;
      case PlayerState::MyProduct:
        owned.push_back(info);
        break;
      case PlayerState::Locked:
        locked.push_back(info);
        break;
    }
  }
  InfoList order(unlocked.rbegin(), unlocked.rend());
  order.insert(order.end(), owned.begin(), owned.end());
  order.insert(order.end(), locked.begin(), locked.end());
  return order;
}

// Takes the amount of the first resource in a price written as id,amount. "1,500;2,30" gives
// "500", and a text without a comma gives an empty string.
std::string PanelMarket::PriceAmount(const std::string& buyPrice) {
  const auto comma = buyPrice.find(',');
  if (comma == std::string::npos) return "";
  const std::string amount = buyPrice.substr(comma + 1);
  return amount.substr(0, amount.find_first_of(",;"));
}

void PanelMarket::Awake() {
  // The first market keeps the instance slot. A later copy destroys its own object and returns
  // before registering itself.
  if (Instance() && Instance() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  core::SceneInstance<PanelMarket>::Set(*this);
}

void PanelMarket::Start() {
  // A copy rejected by Awake stops here, so it neither covers the hub nor subscribes to product
  // changes.
  if (Instance() != this) return;
  cover_.Cover();
  PopulateItemMarketItem(false);
  if (auto* b = btnPlay.get()) b->onClick.AddListener([this] { PlayCallBack(); });
  if (auto* b = btnBuy.get()) b->onClick.AddListener([this] { BuyCallBack(); });
  if (auto* b = btnBuyAd.get()) b->onClick.AddListener([this] { BuyAdCallBack(); });
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { CrossCallBack(); });
  SetText(txtUserLevel, "Level " + std::to_string(MiniGameManager::GetTotalUserLevel()));
  if (auto* sound = SoundManager::SharedManager()) sound->PlayMainMenuAudio();
  // The subscription holds a handle rather than this, so an event arriving after the panel has
  // gone finds null and does nothing.
  dbListener_ = ProductData::onProductCreated().Subscribe([self = handle<PanelMarket>()] {
    if (auto* market = self.get()) market->ReLoadMarketItem();
  });
}

void PanelMarket::LateUpdate() {
  if (!reloadPending_) return;
  // Cleared before the rebuild, so a reload asked for while the grid is being filled is kept for a
  // later frame instead of being lost.
  reloadPending_ = false;
  PopulateItemMarketItem(true);
}

void PanelMarket::OnDestroy() {
  // Zero means there is no subscription to remove, as with a copy that returned early from Start.
  if (dbListener_) ProductData::onProductCreated().Unsubscribe(dbListener_);
  dbListener_ = 0;
  if (auto* holder = modelHolder_.get()) engine::GameObject::Destroy(*holder);
  core::SceneInstance<PanelMarket>::Clear(*this);
}

// Sets a flag and no more. A purchase can ask for a reload from several places, and those requests
// end in a single rebuild at the next LateUpdate; it also keeps cells from being destroyed inside
// their own callbacks.
void PanelMarket::ReLoadMarketItem() {
  reloadPending_ = true;
}

void PanelMarket::ClearCells() {
  auto* content = _contentTr.get();
  if (!content) return;
  // The cells are children of the rows, so destroying the rows removes them as well. The list of
  // handles is emptied with them.
  for (engine::Transform* row : content->transform().children())
    engine::GameObject::Destroy(row->gameObject());
  marketItemList.clear();
}

// Rebuilds the grid from the store's list. The flag is passed on to the cells: false selects the
// first cell, true the creature stored as selected.
void PanelMarket::PopulateItemMarketItem(bool isFromBuyProduct) {
  auto* content = _contentTr.get();
  if (!content) return;
  ClearCells();
  playerInfoList = ReArrangePlayerInfoList(
      DBProductInfo::GetAllStoreProductsInfo(),
      [](const DBProductInfo& info) { return PlayerHelper::GetPlayerState(info.productid); });
  // Rounds up so that a partly filled last row counts. With four columns, for example, 11
  // creatures give (11 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(playerInfoList.size()) + kColumns - 1) / kColumns;
  std::vector<engine::Transform*> rowObjects;
  for (int r = 0; r < rows; ++r) {
    engine::GameObject& row =
        ShellUi::Rect("Row" + std::to_string(r), &content->transform(), {0, 0}, {0, kCellStep});
    row.AddComponent<engine::LayoutElement>().setPreferredHeight(kCellStep);
    rowObjects.push_back(&row.transform());
  }
  // The content is sized by hand at 220 per row, the row height and 10 more, so three rows make it
  // 660 high.
  engine::RectTransform::Of(*content).setSizeDelta(
      {0, static_cast<float>(rows) * (kCellStep + 10)});
  for (std::size_t i = 0; i < playerInfoList.size(); ++i) {
    const int index = static_cast<int>(i);
    MarketItem& cell = MarketItem::Build(rowObjects[i / kColumns], index);
    // Centres the columns around the row's middle. With four columns, for example, the first
    // stands at (0 - 1.5) * 210 = -315 and the last at 315.
    const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f) * kCellStep;
    engine::RectTransform::Of(cell.gameObject()).setAnchoredPosition({x, 0});
    marketItemList.push_back(cell.handle<MarketItem>());
  }
  // Cells select themselves once every cell is listed, so the highlight finds them all.
  _currentSelectedPlayerInfo = nullptr;
  for (std::size_t i = 0; i < playerInfoList.size(); ++i)
    if (auto* cell = marketItemList[i].get())
      cell->Init(static_cast<int>(i), playerInfoList[i], *this, isFromBuyProduct);
  // The selection was cleared before the cells were initialised, so null here means none chose
  // itself, for example because the stored creature is not in the list. The first cell then steps
  // in.
  if (!_currentSelectedPlayerInfo && !marketItemList.empty())
    if (auto* first = marketItemList.front().get()) first->Select();
}

// Cells come here for a tap and for their initial selection. The stored info is what the buy
// buttons act on later.
void PanelMarket::SelectItem(MarketItem& item) {
  if (!item._playerInfo) return;
  LoadProduct(*item._playerInfo);
  CheckProduct(*item._playerInfo);
  _currentSelectedPlayerInfo = item._playerInfo;
  for (auto& ref : marketItemList)
    if (auto* cell = ref.get()) cell->SetHighlighted(cell == &item);
}

void PanelMarket::LoadProduct(const DBProductInfo& productInfo) {
  if (auto* old = animProduct.get()) engine::GameObject::Destroy(*old);
  // One holder is created on first use and kept for the models that follow; each selection
  // replaces just the model beneath it.
  if (!modelHolder_) modelHolder_ = engine::GameObject::Create("MarketProductHolder").handle();
  engine::GameObject& model = AnimPreFabsList::Ensure().GetAnimObject(
      productInfo.productid, 1, false, &modelHolder_->transform());
  PlaceModel(model);
  const auto state = PlayerHelper::GetPlayerState(productInfo.productid);
  // A locked creature is shown as a black shape: both the mesh views and the material block are
  // set to black.
  if (state == PlayerState::Locked) {
    for (auto* view : model.GetComponentsInChildren<engine::MeshView>(true))
      view->color = engine::Color::black();
    MaterialBlock& material = MaterialBlock::On(model);
    material.textures["_Shader"] = "Standard";
    material.colors["_Color"] = engine::Color::black();
    material.floats["_Glossiness"] = 1;
    material.floats["_Metallic"] = 1;
  }
  animProduct = model.handle();
  SetText(_txtProductName, productInfo.product_name.value_or(""));
}

void PanelMarket::PlaceModel(engine::GameObject& model) {
  model.transform().setLocalPosition(kModelPosition);
  model.transform().setLocalEulerAngles(kModelRotation);
}

// Chooses the controls for the creature's current state. Viewing an owned creature also stores it
// as the selected player, so browsing alone changes that choice.
void PanelMarket::CheckProduct(const DBProductInfo& playerInfo) {
  const PlayerState state = PlayerHelper::GetPlayerState(playerInfo.productid);
  if (state == PlayerState::MyProduct) PlayerHelper::SetSelectedPlayerId(playerInfo.productid);
  Show(buyBtnHolder, false);
  ShowOf(btnPlay, false);
  ShowOf(textUnlockLevel, false);
  switch (state) {
    case PlayerState::MyProduct:
      ShowOf(btnPlay, true);
      break;
    case PlayerState::Unlocked: {
      Show(buyBtnHolder, true);
      DisPlayCurrentAdCount(playerInfo.productid);
      const std::string price = playerInfo.buy_price.value_or("");
      SetText(textBuyPrice, PriceAmount(price));
      const auto entries = ResourceList::Parse(price);
      // The icon follows the first resource in the price; a price that cannot be parsed or is
      // empty falls back to resource 1.
      const int resid = entries && !entries->empty() ? entries->front().first : 1;
      if (auto* icon = imgPriceResource.get())
        icon->setSprite(ResourceUtility::ResourceImageGetter(resid));
      break;
    }
    case PlayerState::Locked:
      SetText(textUnlockLevel, "Level " + std::to_string(playerInfo.level) + " Required");
      SetText(txtLevelSource, "Your mini-game levels add up to " +
                                  std::to_string(MiniGameManager::GetTotalUserLevel()));
      ShowOf(textUnlockLevel, true);
      break;
    // The three groups were hidden above, so an unexpected state leaves the panel without play,
    // buy or level controls.
    default:
      spdlog::error("[market] creature {} has no market state", playerInfo.productid);
  }
}

void PanelMarket::DisPlayCurrentAdCount(int id) {
  SetText(txtAdCount, std::to_string(PlayerHelper::GetPlayerAdCount(id)) + "/" +
                          std::to_string(PlayerHelper::kAdsForProduct));
}

// Completes a purchase while the market is open, and returns false with the selection untouched
// when the product is unknown or the purchase fails. The new id is stored so that the coming
// rebuild selects its cell.
bool PanelMarket::GiveProduct(int id, bool isReward) {
  const auto info = DBProductInfo::FindProductInfo(id);
  if (!info || !ProductData::BuyProductFinal(info, isReward)) return false;
  PlayerHelper::SetSelectedPlayerId(id);
  ReLoadMarketItem();
  cover_.Cover();  // the purchase brought the hub's team page back
  return true;
}

void PanelMarket::BuyCallBack() {
  if (!_currentSelectedPlayerInfo) return;
  const int id = _currentSelectedPlayerInfo->productid;
  // The state is read again at the tap, so the button does nothing for a creature that is no
  // longer waiting to be bought.
  if (PlayerHelper::GetPlayerState(id) != PlayerState::Unlocked) return;
  const std::string price = _currentSelectedPlayerInfo->buy_price.value_or("");
  // The price as listed, in its own resource.
  if (ResourcesData::sharedManager().CheckResourceAvailable(price, false)) {
    SoundManager::PlayShared(&SoundManager::buyCharacterSFX);
    GiveProduct(id, false);
    return;
  }
  spdlog::info("Not Enough Coin");
  // The missing price is stored before the store panel is loaded.
  AppDelegate::sharedManager().ProductBuyPrice = price;
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(107);
}

void PanelMarket::BuyAdCallBack() {
  if (!_currentSelectedPlayerInfo) return;
  const int id = _currentSelectedPlayerInfo->productid;
  // The callback carries only the id, because the player may select another creature or close the
  // market before the ad ends.
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [id](bool success) { OnAdViewComplete(id, success); }, kAdPlacement);
}

// Counts a finished ad for the creature, whether or not the market still exists. A failed ad
// changes nothing.
void PanelMarket::OnAdViewComplete(int id, bool success) {
  if (!success) return;
  PlayerHelper::UpdateAdCountPlayerAdCount(id);
  // The state test keeps a further ad from giving a creature that is already owned.
  const bool given = PlayerHelper::GetPlayerAdCount(id) >= PlayerHelper::kAdsForProduct &&
                     PlayerHelper::GetPlayerState(id) != PlayerState::MyProduct;
  PanelMarket* market = Instance();
  if (given) {
    if (market) {
      // An open market gives the product through GiveProduct, which also refreshes the grid;
      // without one, the purchase and the selection are made directly.
      market->GiveProduct(id, true);
    } else if (ProductData::BuyProductFinal(DBProductInfo::FindProductInfo(id), true)) {
      PlayerHelper::SetSelectedPlayerId(id);
    }
  }
  if (market) market->DisPlayCurrentAdCount(id);
}

// The scene and the hub are checked before anything is switched, so if either is missing the
// market stays as it was.
void PanelMarket::PlayCallBack() {
  if (!engine::Process::Current().scenes().HasScene(StartPanelFight::kSniperScene)) {
    spdlog::warn("[market] play: scene \"{}\" is not in this build; the market stays open",
                 StartPanelFight::kSniperScene);
    return;
  }
  auto* hub = StartPanelFight::Instance();
  if (!hub) return;
  if (auto* manager = UIManager::sharedManager()) {
    Show(manager->productHolder, false);
    Show(manager->pageProductHolder, true);
  }
  hub->LongsightCallBack();
  // The holder is not a child of the panel, so switching the panel off would leave the model
  // standing.
  Show(modelHolder_, false);
  gameObject().SetActive(false);
}

void PanelMarket::CrossCallBack() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject::Destroy(gameObject());
  // The instance is cleared here as well as in OnDestroy, so the slot does not depend on when the
  // destruction takes place.
  core::SceneInstance<PanelMarket>::Clear(*this);
  if (auto* holder = modelHolder_.get()) engine::GameObject::Destroy(*holder);
  cover_.Uncover();
}

}  // namespace Fernhaven::Scripts::PanelMarket
