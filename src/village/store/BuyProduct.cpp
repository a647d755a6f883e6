/*
 * Builds and runs the panel that lists the creatures a player can still buy. Build creates the
 * widgets and stores handles to them, Awake fills the counters and the entry list, and Start turns
 * the entries into rows, connects the buttons and starts the refresh of the counters.
 * allProductInfo is the shared state: ListEntries fills it and ReloadData draws from it, so the
 * entries must be listed before the rows are built. Closing destroys the panel and returns control
 * to the hub.
 */
#include "src/village/store/BuyProduct.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/store/ProductItem.h"
#include "src/village/store/StoreRules.h"

namespace {
// These resource ids select both the icon in a counter and the wallet amount shown beside it, so
// the two always belong together.
constexpr int kCoins = 1;
constexpr int kBucks = 3;
constexpr int kCoinShopPanel = 106;
constexpr int kCoinPacks = 1;
constexpr float kSpacing = 16;
constexpr float kListHeight = 1500;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Lays out one wallet counter and returns only its text, which Build keeps for later updates. In
// the 300 wide bar the icon covers -140 to -70 and the label -65 to 135, which leaves a gap of 5
// between them.
engine::Text& Counter(const char* name, engine::Transform* parent, engine::Vector2 at,
                      engine::Color icon, const std::string& sprite) {
  engine::GameObject& bar = ShellUi::Rect(std::string(name) + "Bar", parent, at, {300, 100});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(8, 30, 60, 220));
  ShellUi::AddImage(ShellUi::Rect("Icon", &bar.transform(), {-105, 0}, {70, 70}), icon, sprite)
      .setRaycastTarget(false);
  engine::Text& text = ShellUi::Label(name, &bar.transform(), {35, 0}, {200, 90}, "", 50);
  text.setColor(engine::Color::white());
  return text;
}
}  // namespace

BuyProduct* BuyProduct::SharedManager() {
  return core::SceneInstance<BuyProduct>::Get();
}

engine::GameObject& BuyProduct::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("BuyProduct", parent);
  // The root stays inactive while the widgets are made and is switched on as the last step,
  // because Awake and Start work through the handles assigned below. Activating it earlier could
  // let them run with empty handles, and they would skip those widgets silently.
  root.SetActive(false);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(14, 46, 88));
  auto& list = root.AddComponent<BuyProduct>();
  engine::Transform* r = &root.transform();
  engine::GameObject& header = ShellUi::Rect("Header", r, {0, 820}, {1080, 280});
  engine::Transform* h = &header.transform();
  engine::Text& title = ShellUi::Label("lblTitle", h, {-60, 70}, {760, 110}, "", 68);
  title.setColor(engine::Color::white());
  list.lblTitle = title.handle<engine::Text>();
  list.btnCross =
      ShellUi::CaptionButton("btnCross", h, {450, 70}, {130, 110}, "X").handle<engine::Button>();
  list.txtCoin = Counter("txtCoin", h, {-330, -70}, engine::Color::FromRGBA8(250, 200, 60),
                         ResourceUtility::ResourceImageGetter(kCoins))
                     .handle<engine::Text>();
  list.coinPlusButton = ShellUi::CaptionButton("coinPlusButton", h, {-130, -70}, {90, 90}, "+")
                            .handle<engine::Button>();
  list.txtBucks = Counter("txtBucks", h, {120, -70}, engine::Color::FromRGBA8(110, 220, 120),
                          ResourceUtility::ResourceImageGetter(kBucks))
                      .handle<engine::Text>();

  engine::RectTransform& content = ShellUi::ScrollList(r, {0, -160}, {1040, kListHeight}, kSpacing,
                                                       engine::Color::FromRGBA8(10, 36, 70));
  list.content_ = content.handle<engine::RectTransform>();
  // ScrollList returns the content, while the ScrollRect is looked up on its parent. That parent
  // must carry the component, since the result is dereferenced directly.
  if (auto* view = content.transform().parent())
    list.myScroller =
        view->gameObject().GetComponent<engine::ScrollRect>()->handle<engine::ScrollRect>();

  engine::GameObject& empty = ShellUi::Rect("noProductLeft", r, {0, 0}, {900, 300});
  engine::Text& none =
      ShellUi::Label("txtNoProductLeft", &empty.transform(), {0, 0}, {900, 200}, "", 52);
  none.setColor(engine::Color::white());
  list.txtNoProductLeft = none.handle<engine::Text>();
  list.noProductLeft = empty.handle();
  // Hidden at first; ListEntries decides from the number of entries whether the sign is shown.
  empty.SetActive(false);
  root.SetActive(true);
  return root;
}

void BuyProduct::Awake() {
  UpdateScoreBar();
  ListEntries();
}

void BuyProduct::ListEntries() {
  const auto& app = AppDelegate::sharedManager();
  // Without user info the level counts as 0, which is also the level passed to BuyListEntries.
  const int userLevel = app.userInfo ? app.userInfo->level : 0;
  allProductInfo = StoreRules::BuyListEntries(ProductData::GetAllNotBuyProduct(), userLevel);
  availableProductInfo.clear();
  // Keeps the order of the full list and only leaves out creatures above the user's level. At
  // level 5 an entry of level 5 stays and one of level 6 is dropped, though it still gets a row
  // from allProductInfo.
  for (const auto& info : allProductInfo)
    if (info->level <= userLevel) availableProductInfo.push_back(info);
  const bool empty = allProductInfo.empty();
  if (auto* sign = noProductLeft.get()) sign->SetActive(empty);
  // The sentence ends with the animal name from the app settings; the text is cleared again when
  // there are entries.
  if (auto* text = txtNoProductLeft.get())
    text->setText(empty ? kNoProductLeftText + app.animalName : "");
}

void BuyProduct::Start() {
  // A panel that is already registered keeps its place, so a second one does not replace it.
  if (!SharedManager()) core::SceneInstance<BuyProduct>::Set(*this);
  if (auto* title = lblTitle.get())
    title->setText(Upper(LocalizationManager::GetInstance().getLocalizedString("All Sharks")));
  if (auto* scroll = myScroller.get()) {
    const bool portrait = AppDelegate::sharedManager().isPortraitEnable;
    // Exactly one axis scrolls: vertical in portrait, horizontal otherwise.
    scroll->setVertical(portrait);
    scroll->setHorizontal(!portrait);
  }
  ReloadData();
  if (auto* b = coinPlusButton.get()) b->onClick.AddListener([this] { CoinPlusButtonCallback(); });
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { CrossCallback(); });
  // Runs after ReloadData, which sets the content's height. An index of 5 moves the content by 4
  // row steps of height plus spacing; up to 3 the list stays at its start. scrollIndex has to be
  // set before Start to have an effect.
  if (scrollIndex > 3)
    if (auto* content = content_.get())
      content->setAnchoredY(static_cast<float>(scrollIndex - 1) *
                            (ProductItem::kHeight + kSpacing));
  StartCoroutine(RefreshEverySecond());
}

void BuyProduct::OnDestroy() {
  core::SceneInstance<BuyProduct>::Clear(*this);
}

// Rebuilds all rows from allProductInfo without listing the entries again, so a change in
// ownership shows only after ListEntries has run.
void BuyProduct::ReloadData() {
  auto* content = content_.get();
  if (!content) return;
  for (auto& cell : cells_)
    if (auto* c = cell.get()) engine::GameObject::Destroy(c->gameObject());
  cells_.clear();
  for (std::size_t i = 0; i < allProductInfo.size(); ++i) {
    ProductItem& cell = ProductItem::Build(&content->transform(), static_cast<int>(i));
    cell.AssignProductValues(allProductInfo[i]);
    cells_.push_back(cell.handle<ProductItem>());
  }
  const float rows = static_cast<float>(allProductInfo.size());
  // Each row takes its height plus one spacing, the last one included, so no rows give a height of
  // 0.
  content->setSizeDelta({0, rows * (ProductItem::kHeight + kSpacing)});
}

engine::Routine BuyProduct::RefreshEverySecond() {
  while (true) {
    // Waits before the first update, because Awake has already filled the counters.
    co_await engine::WaitForSeconds(1.0f);
    UpdateScoreBar();
  }
}

void BuyProduct::UpdateScoreBar() {
  auto& wallet = ResourcesData::sharedManager();
  if (auto* text = txtCoin.get())
    text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(kCoins)));
  if (auto* text = txtBucks.get())
    text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(kBucks)));
}

void BuyProduct::CoinPlusButtonCallback() {
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(kCoinShopPanel);
  // The hook is optional, so the shop panel opens even when no purchase service has been set.
  if (const auto& initialize = HubServices::Current().initializeIap) initialize(kCoinPacks);
  SoundManager::PlayShared(&SoundManager::TapButton);
}

void BuyProduct::CrossCallback() {
  // A second tap while the panel is going away would otherwise call the hub and show the ad again.
  if (closing_) return;
  closing_ = true;
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject::Destroy(gameObject());
  // Takes the panel out of the registration before the hub is called, without relying on when
  // OnDestroy runs.
  core::SceneInstance<BuyProduct>::Clear(*this);
  if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
  const auto& services = HubServices::Current();
  // The ad needs both the rule, which weighs the games played against the configured level, and a
  // hook that has been set.
  if (StoreRules::ShowsCrossPromoMiniAd(ModeLauncher::Current().TotalGameCount(),
                                        TagManager::GetCrossPromoMiniRectEnabledLevel()) &&
      services.showCrossPromoMiniAd)
    services.showCrossPromoMiniAd();
}
