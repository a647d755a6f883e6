/*
 * Runs a shop panel that shows the creature catalogue as swipeable pages and sells one creature
 * picked at random from the page in view. Start hides the hub's creatures, sorts the catalogue,
 * builds the pages and stands the selected creature's model in the world. LateUpdate then watches
 * the scroll and glides it onto a whole page through ShowPage. BuyCallBack fixes the page and the
 * pool, the Roulette coroutine moves a glow about the pool, and BuyProductFinal buys the creature
 * the last glow fell on and makes it the selected one. CrossCallBack brings the hub back and hands
 * it the new creatures.
 */
#include "src/village/store/PanelTBBuyProduct.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/quests/QuestData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/olderupgrade/ProductUpgrade.h"
#include "src/village/store/HomeCover.h"
#include "src/village/store/RandomBuyPurchase.h"
#include "src/village/store/StoreRules.h"
#include "src/village/store/TBBuyProductItemCell.h"

namespace {
constexpr int kCoins = 1;
constexpr int kQuestUnlockShark = 101;
constexpr float kPageWidth = TBBuyProductItemCell::kWidth;
// Where the selected creature stands: the open window at the top of the panel, in screen units,
// and its distance in front of the camera.
constexpr float kModelScreenX = 540;
constexpr float kModelScreenY = 1540;
constexpr float kModelDepth = 7;
constexpr float kModelScale = 2.5f;
// The arrows are 72 high, so the row reaches from -432 to -360, just under the scroller's lower
// edge at 64 - 420 = -356.
constexpr float kPageRowY = -396;  // on the board, under the pages
constexpr double kFlickWindowSeconds = 0.1;

engine::Button& PanelButton(const char* name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, const char* caption, engine::Color color) {
  engine::Button& button = ShellUi::CaptionButton(name, parent, at, size, caption);
  if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->setColor(color);
  return button;
}
}  // namespace

PanelTBBuyProduct* PanelTBBuyProduct::SharedManager() {
  return core::SceneInstance<PanelTBBuyProduct>::Get();
}

engine::GameObject& PanelTBBuyProduct::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelTBBuyProduct", parent);
  root.SetActive(false);                               // wakes once its fields are set
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0});  // holds the taps on the open window
  root.AddComponent<HomeCover>();
  auto& panel = root.AddComponent<PanelTBBuyProduct>();
  engine::Transform* r = &root.transform();
  // The top stays open over the sea for the selected creature's model; the board below holds the
  // pages and the price.
  ShellUi::AddImage(ShellUi::Rect("Window", r, {0, 600}, {1080, 720}),
                    engine::Color::FromRGBA8(4, 24, 52, 60));
  engine::GameObject& board = ShellUi::Rect("Board", r, {0, -360}, {1080, 1200});
  ShellUi::AddImage(board, engine::Color::FromRGBA8(14, 46, 88));
  engine::Transform* b = &board.transform();

  engine::GameObject& bar = ShellUi::Rect("CoinsBar", r, {-300, 870}, {400, 110});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(8, 30, 60, 220));
  ShellUi::AddImage(ShellUi::Rect("Coin", &bar.transform(), {-140, 0}, {80, 80}),
                    engine::Color::FromRGBA8(250, 200, 60),
                    ResourceUtility::ResourceImageGetter(kCoins));
  engine::Text& coins =
      ShellUi::Label("txtCoinsValue", &bar.transform(), {40, 0}, {260, 90}, "", 56);
  coins.setColor(engine::Color::white());
  panel.txtCoinsValue = coins.handle<engine::Text>();
  panel.btnCross = PanelButton("btnCross", r, {450, 870}, {130, 110}, "X",
                               engine::Color::FromRGBA8(240, 200, 80))
                       .handle<engine::Button>();

  ShellUi::Label("Title", b, {0, 540}, {900, 90}, "Random Shark", 60)
      .setColor(engine::Color::white());
  engine::Text& name = ShellUi::Label("txtSelectedName", r, {0, 300}, {900, 80}, "", 50);
  name.setColor(engine::Color::white());
  panel.txtSelectedName_ = name.handle<engine::Text>();
  // The page row under the pages: the arrows round the page number.
  engine::Text& pageText = ShellUi::Label("txtPage", b, {0, kPageRowY}, {300, 64}, "", 44);
  pageText.setColor(engine::Color::FromRGBA8(190, 220, 250));
  panel.txtPage_ = pageText.handle<engine::Text>();
  const engine::Color arrow = engine::Color::FromRGBA8(240, 200, 80);
  panel.btnPreviousPage =
      PanelButton("btnPreviousPage", b, {-300, kPageRowY}, {200, 72}, "<", arrow)
          .handle<engine::Button>();
  panel.btnNextPage = PanelButton("btnNextPage", b, {300, kPageRowY}, {200, 72}, ">", arrow)
                          .handle<engine::Button>();
  engine::GameObject& view = ShellUi::Rect("myScroller", b, {0, 64}, {kPageWidth, 840});
  view.AddComponent<engine::RectMask2D>();
  ShellUi::AddImage(view, engine::Color::FromRGBA8(10, 36, 70));
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  engine::GameObject& content = ShellUi::Rect("Content", &view.transform(), {0, 0}, {0, 840});
  auto& contentRect = engine::RectTransform::Of(content);
  // Anchor and pivot both sit on the view's left edge, so x 0 shows page 0 and x -kPageWidth shows
  // page 1. ScrollOffset and ShowPage depend on this. The width stays 0 until ReloadPages knows
  // the page count.
  contentRect.setAnchors({0, 0.5f}, {0, 0.5f});
  contentRect.setPivot({0, 0.5f});
  scroll.setContent(&contentRect);
  scroll.setVertical(false);
  scroll.setHorizontal(true);
  panel.myScroller = scroll.handle<engine::ScrollRect>();
  panel.content_ = contentRect.handle<engine::RectTransform>();

  engine::Text& price = ShellUi::Label("txtBuyProductValue", b, {0, -470}, {600, 60}, "", 50);
  price.setColor(engine::Color::FromRGBA8(250, 220, 110));
  panel.txtBuyProductValue = price.handle<engine::Text>();
  panel.btnBuyProduct = PanelButton("btnBuyProduct", b, {0, -548}, {420, 96}, "Buy",
                                    engine::Color::FromRGBA8(90, 200, 110))
                            .handle<engine::Button>();
  // Takes the same place as btnBuyProduct; LoadBuyProduct shows one and hides the other. Start
  // gives it no listener, so a tap on it buys nothing.
  panel.btnNotBuyProduct = PanelButton("btnNotBuyProduct", b, {0, -548}, {420, 96}, "Need coins",
                                       engine::Color::FromRGBA8(120, 120, 130))
                               .handle<engine::Button>();
  root.SetActive(true);
  return root;
}

void PanelTBBuyProduct::Start() {
  if (const auto& stepAside = HubServices::Current().startPanelGoToPanel) stepAside();
  // The hub's own creatures step aside too, so that only the selected one stands in the window.
  if (auto* hub = StartPanelFight::Instance()) hub->HideAllProducts();
  core::SceneInstance<PanelTBBuyProduct>::Set(*this);
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { CrossCallBack(); });
  if (auto* b = btnBuyProduct.get()) b->onClick.AddListener([this] { BuyCallBack(); });
  if (auto* b = btnPreviousPage.get()) b->onClick.AddListener([this] { TurnPage(-1); });
  if (auto* b = btnNextPage.get()) b->onClick.AddListener([this] { TurnPage(1); });
  UpdateCoins();
  LoadBuyProduct();
  // The order matters here: ReloadPages lays out the list that this call fills.
  SortProductsByUserLevel();
  ReloadPages();
  LoadProduct();
}

void PanelTBBuyProduct::OnDestroy() {
  // The glide would otherwise go on after the panel is gone. The holder was created without a
  // parent, so it has to be destroyed by hand.
  pageTween_.Kill();
  if (auto* holder = holder_.get()) engine::GameObject::Destroy(*holder);
  core::SceneInstance<PanelTBBuyProduct>::Clear(*this);
}

void PanelTBBuyProduct::UpdateCoins() {
  if (auto* text = txtCoinsValue.get())
    text->setText(
        StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

void PanelTBBuyProduct::LoadBuyProduct() {
  // The price follows from the number of entries in allProductData, so BuyProductFinal calls this
  // again after a purchase. The stored value is also the amount handed to that purchase, which
  // keeps the label and the charge the same.
  buyProductValue = StoreRules::RandomBuyPrice(
      static_cast<int>(AppDelegate::sharedManager().allProductData.size()));
  if (auto* text = txtBuyProductValue.get())
    text->setText("Price: " + StorePanel::GetStringFromValue(buyProductValue));
  const bool affordable =
      ResourcesData::sharedManager().CheckResourceAvailable(kCoins, buyProductValue, false);
  if (auto* b = btnBuyProduct.get()) b->gameObject().SetActive(affordable);
  if (auto* b = btnNotBuyProduct.get()) b->gameObject().SetActive(!affordable);
}

void PanelTBBuyProduct::SortProductsByUserLevel() {
  // A sorted copy: the shared catalogue keeps its order for every other screen.
  const auto& user = AppDelegate::sharedManager().userInfo;
  allProductInfo = StoreRules::SortProductsByUserLevel(DBProductInfo::GetAllProductInfo(),
                                                       user ? user->level : 0);
}

void PanelTBBuyProduct::ReloadPages() {
  auto* content = content_.get();
  if (!content) return;
  for (auto& page : pages_)
    if (auto* p = page.get()) engine::GameObject::Destroy(p->gameObject());
  pages_.clear();
  const int count =
      StoreRules::PageCount(static_cast<int>(allProductInfo.size()), numberOfProductInCell);
  // Pages stand side by side, page i starting at i times kPageWidth: with 3 pages the content is 3
  // widths long and the last starts at 2 widths. CentredPage and ShowPage use the same spacing.
  content->setSizeDelta({kPageWidth * static_cast<float>(count), content->sizeDelta().y});
  for (int i = 0; i < count; ++i) {
    auto& page =
        TBBuyProductItemCell::Build(&content->transform(), i, kPageWidth * static_cast<float>(i));
    page.AssignValue(allProductInfo, i, numberOfProductInCell);
    pages_.push_back(page.handle<TBBuyProductItemCell>());
  }
}

TBBuyProductItemCell* PanelTBBuyProduct::Page(int index) const {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
  return pages_[static_cast<std::size_t>(index)].get();
}

int PanelTBBuyProduct::CentredPage() const {
  if (!content_) return 0;
  std::vector<float> positions;
  for (std::size_t i = 0; i < pages_.size(); ++i)
    positions.push_back(kPageWidth * static_cast<float>(i));
  return std::max(0, StoreRules::NearestPage(positions, ScrollOffset()));
}

float PanelTBBuyProduct::ScrollOffset() const {
  const auto* content = content_.get();
  // The content moves left as the view goes right: at x -2 widths the offset is 2 widths, which is
  // page 2.
  return content ? -content->anchoredPosition().x : 0;
}

void PanelTBBuyProduct::TurnPage(int step) {
  SoundManager::PlayShared(&SoundManager::TapButton);
  // During a glide the count starts from its target, not from the page in view. Two quick taps
  // from page 0 thus ask for 1 and then 2, where CentredPage might still answer 0 at the second
  // tap.
  ShowPage((pageTween_.IsActive() ? pageTarget_ : CentredPage()) + step);
}

void PanelTBBuyProduct::ShowPage(int page) {
  auto* content = content_.get();
  if (!content || pages_.empty()) return;
  // Clamping lets TurnPage ask for a step past either end: with 4 pages, 4 becomes 3 and -1
  // becomes 0.
  pageTarget_ = std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
  // Leftover scroll speed and an older glide would both move the content against the new one, so
  // they stop first.
  if (auto* scroll = myScroller.get()) scroll->StopMovement();
  pageTween_.Kill();
  // The glide runs over later frames and may outlive the content, so its functions hold a handle
  // and a fallback position instead of a plain pointer.
  const auto rect = content_;
  const engine::Vector2 at = content->anchoredPosition();
  pageTween_ =
      engine::DOTween::To([rect, at] { return rect ? rect->anchoredPosition() : at; },
                          [rect](engine::Vector2 p) {
                            if (auto* r = rect.get()) r->setAnchoredPosition(p);
                          },
                          {-kPageWidth * static_cast<float>(pageTarget_), at.y}, kPageTurnSeconds)
          .SetEase(engine::Ease::OutQuad)
          .SetTarget(*content);
  // Called after the glide has started, so the arrows and the number show the target at once and
  // not the page being left.
  UpdatePageControls();
}

void PanelTBBuyProduct::SettlePages() {
  auto* scroll = myScroller.get();
  if (!scroll || pages_.empty()) return;
  const bool dragging = scroll->dragging();
  // Comparing with the last frame's state finds the one frame in which the finger lifts.
  const bool released = wasDragging_ && !dragging;
  if (dragging && !wasDragging_) {
    pageTween_.Kill();  // the finger takes the pages over
    dragTrail_.clear();
  }
  wasDragging_ = dragging;
  const double now = engine::Process::Current().clock().unscaledTime();
  if (dragging) {
    // The stroke's speed is judged over its last moments, not its last frame alone (a finger
    // that stops for a frame before it lifts still flicked).
    dragTrail_.push_back({now, ScrollOffset()});
    // Drops the oldest sample while the next one is itself at least 0.1 s old, so the trail still
    // spans the window. With samples at 0, 0.04, 0.08, 0.12 and 0.16 s, the one at 0 goes, since
    // 0.16 - 0.04 is over 0.1, and 0.04 becomes the start. After a long frame the last two still
    // stay, which leaves a start to measure from.
    while (dragTrail_.size() > 2 && now - dragTrail_[1].first >= kFlickWindowSeconds)
      dragTrail_.erase(dragTrail_.begin());
    return;
  }
  const int count = static_cast<int>(pages_.size());
  if (released) {
    float velocity = 0;  // of the content along x: the pages moving left are negative
    // Offset and content move opposite ways, hence the minus: from 100 to 250 in 0.1 s gives -1500
    // units per second. The time test also rules out a division by zero.
    if (!dragTrail_.empty() && now > dragTrail_.front().first)
      velocity = -(ScrollOffset() - dragTrail_.front().second) /
                 static_cast<float>(now - dragTrail_.front().first);
    dragTrail_.clear();
    ShowPage(StoreRules::SwipeTargetPage(ScrollOffset(), kPageWidth, count, velocity));
    return;
  }
  // A wheel step (or anything else) left the pages between two: they glide to the nearest.
  const float offPage = std::fabs(ScrollOffset() - kPageWidth * static_cast<float>(CentredPage()));
  // The half unit of slack keeps pages that rest with a tiny rounding error from starting a new
  // glide frame after frame; a glide under way is left to finish.
  if (!pageTween_.IsActive() && offPage > 0.5f) ShowPage(CentredPage());
}

void PanelTBBuyProduct::UpdatePageControls() {
  const int count = static_cast<int>(pages_.size());
  const int shown = pageTween_.IsActive() ? pageTarget_ : CentredPage();
  const auto show = [](const engine::Handle<engine::Button>& button, bool on) {
    if (auto* b = button.get(); b && b->gameObject().activeSelf() != on)
      b->gameObject().SetActive(on);
  };
  show(btnPreviousPage, count > 1 && shown > 0);
  show(btnNextPage, count > 1 && shown < count - 1);
  // Page indexes start at 0 and the label at 1: index 0 of 3 reads 1 / 3. With fewer than two
  // pages there is nothing to turn, so the label is blank and both arrows are hidden.
  if (auto* text = txtPage_.get())
    text->setText(count > 1 ? std::to_string(shown + 1) + " / " + std::to_string(count) : "");
}

// Replaces the model in the window with the one AnimPreFabsList gives, reusing the holder from
// earlier calls. The name comes from the SelectedProductId preference, so a caller that changes
// the selection has to write the preference first.
void PanelTBBuyProduct::LoadProduct() {
  if (auto* old = animProduct.get()) engine::GameObject::Destroy(*old);
  if (!holder_) holder_ = engine::GameObject::Create("ProductHolderForRandomBuy").handle();
  auto* holder = holder_.get();
  engine::GameObject* model = AnimPreFabsList::Ensure().GetRunningAnimObject(false);
  if (!model || !holder) return;
  if (engine::Camera* camera = engine::Camera::main())
    holder->transform().setPosition(
        camera->ScreenToWorldPoint({kModelScreenX, kModelScreenY, kModelDepth}));
  holder->transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  model->transform().SetParent(&holder->transform(), false);
  model->transform().setLocalPosition({0, 0, 0});
  model->transform().setLocalEulerAngles({28, 151, 23});
  animProduct = model->handle();
  if (auto* name = txtSelectedName_.get())
    name->setText(DBProductInfo::GetProductInfo(
                      AnimPreFabsList::Ensure().GetProductId(
                          engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0)))
                      ->product_name.value_or(""));
}

void PanelTBBuyProduct::LateUpdate() {
  // SettlePages goes first, as it may start a glide, and the controls should show that glide's
  // target in the same frame.
  SettlePages();
  UpdatePageControls();
}

void PanelTBBuyProduct::BuyCallBack() {
  if (Rolling() || closing_) return;
  if (!ResourcesData::sharedManager().CheckResourceAvailable(kCoins, buyProductValue, false))
    return;
  // The page is fixed here for the whole roll: the pages can still be turned while it runs, and
  // the glow and the purchase keep to this one.
  selecdCellIndex = CentredPage();
  arrAviableProductInfo = StoreRules::RoulettePool(
      StoreRules::PageOf(allProductInfo, selecdCellIndex, numberOfProductInCell),
      [](int productId) { return ProductData::TotalActiveProductCount(productId) > 0; });
  // With an empty pool nothing can be drawn; stopping here means no coins are spent and
  // UpdateSelectedProduct can count on at least one creature.
  if (arrAviableProductInfo.empty()) return;
  SoundManager::PlayShared(&SoundManager::TapButton);
  buyScheduleCount = kHighlightSteps;
  highlightCount = 0;
  rolling_ = true;
  StartCoroutine(Roulette());
}

void PanelTBBuyProduct::UpdateSelectedProduct() {
  const int count = static_cast<int>(arrAviableProductInfo.size());
  // A draw takes no account of the one before, so the same creature can glow twice in a row. The
  // index of the final draw is what BuyProductFinal buys.
  selectedProductIndex = engine::Process::Current().random().Range(0, count);
  ++highlightCount;
  if (auto* page = Page(selecdCellIndex))
    page->SetProductGlow(*arrAviableProductInfo[static_cast<std::size_t>(selectedProductIndex)]);
}

// The count is lowered after a highlight and tested below zero, so there is one highlight more
// than buyScheduleCount: from 2 it goes 1, 0, -1, which makes three. The loop breaks before the
// last glow is taken off, so the winner stays marked until BuyProductFinal clears it once the
// purchase has gone through.
engine::Routine PanelTBBuyProduct::Roulette() {
  while (true) {
    UpdateSelectedProduct();
    co_await engine::WaitForSeconds(kHighlightSeconds);
    buyScheduleCount -= 1;
    if (buyScheduleCount < 0) break;
    if (auto* page = Page(selecdCellIndex))
      page->SetProductUnGlow(
          *arrAviableProductInfo[static_cast<std::size_t>(selectedProductIndex)]);
  }
  buyScheduleCount = 0;
  BuyProductFinal();
  rolling_ = false;
}

void PanelTBBuyProduct::BuyProductFinal() {
  if (selectedProductIndex < 0 ||
      selectedProductIndex >= static_cast<int>(arrAviableProductInfo.size()))
    return;
  const auto info = arrAviableProductInfo[static_cast<std::size_t>(selectedProductIndex)];
  // The price is the one on the label at this moment; LoadBuyProduct works out the next one
  // further down. With nothing created, the selection, the coins text and the price stay as they
  // are.
  auto created = RandomBuyPurchase::Buy(info->productid, buyProductValue);
  if (!created) return;
  // Kept for CrossCallBack, which passes them to the hub on closing.
  bought_.push_back(created);
  QuestData::CheckQuestCompletion(kQuestUnlockShark, 1, "");
  SoundManager::PlayShared(&SoundManager::ProductBuyButton);
  if (auto* page = Page(selecdCellIndex)) {
    page->SetProductUnGlow(*info);
    page->SetBuyProduct(*info);
  }
  SetProductSelectUnSelect(info);
  UpdateCoins();
  LoadBuyProduct();
}

template <class F>
void PanelTBBuyProduct::ForPages(F f) {
  for (auto& page : pages_)
    if (auto* p = page.get()) f(*p);
}

void PanelTBBuyProduct::SetProductSelectUnSelect(
    const std::shared_ptr<DBProductInfo>& productInfo) {
  if (!productInfo) return;
  // The old id has to be read before SetInt replaces it. Both marks are offered to the whole row
  // of pages, since the old and the new creature may stand on different ones.
  const int old = engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0);
  if (auto previous = DBProductInfo::FindProductInfo(old))
    ForPages([&](TBBuyProductItemCell& page) { page.SetProductUnSelected(*previous); });
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, productInfo->productid);
  ForPages([&](TBBuyProductItemCell& page) { page.SetProductSelected(*productInfo); });
  LoadProduct();
}

void PanelTBBuyProduct::CrossCallBack() {
  if (closing_) return;
  closing_ = true;
  SoundManager::PlayShared(&SoundManager::TapButton);
  StopAllCoroutines();  // a roulette still running buys nothing
  if (auto* model = animProduct.get()) engine::GameObject::Destroy(*model);
  if (auto* holder = holder_.get()) engine::GameObject::Destroy(*holder);
  // The lines below still read bought_, so they count on Destroy leaving the panel in memory until
  // this call returns.
  engine::GameObject::Destroy(gameObject());
  if (const auto& comeBack = HubServices::Current().startPanelReturnFromPanel) comeBack();
  // The arena start panel's creature section follows the creature chosen here. A creature bought
  // here comes first among the owned ones and moves the others along, so the section is also
  // told when its index is unchanged but shows another creature.
  if (auto* section = ProductUpgrade::sharedManager()) {
    const int index = ProductData::GetSelectedProductIndex();
    if (index != section->selectedIndex || !section->ShowsSelectedProduct())
      section->Initialize(index);
  }
  // The creatures bought here join the home showcase in the team slots they were given.
  if (auto* hub = StartPanelFight::Instance()) {
    // The new creatures are added while the hub's own are still hidden, and ShowAllProducts then
    // brings them out together.
    for (const auto& product : bought_) hub->AddNewProduct(product);
    hub->ShowAllProducts();
  }
}
