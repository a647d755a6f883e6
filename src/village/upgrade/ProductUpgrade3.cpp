/*
 * Builds and runs the creature detail panel, from its widget tree to handing the scene back on
 * close. Build puts the tree together while inactive and then activates it; AssignProduct supplies
 * the model and its data and wires the buttons. Level-up taps go through LevelUpEvolve and return
 * to LevelUpSuccess, evolve taps open ProductEvolve over the panel, and browsing closes this panel
 * before the showcase opens another. While open, the panel borrows the 3D model, the camera and
 * the showcase tiles; the saved rotation and field of view let Close put them back.
 */
#include "src/village/upgrade/ProductUpgrade3.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/render/SpriteIcons.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shell/widgets/DestroyObj.h"
#include "src/village/rules/LevelUpEvolve.h"
#include "src/village/upgrade/CanvasProductUpgrade.h"
#include "src/village/upgrade/ProductEvolve.h"
#include "src/village/upgrade/ProductUpgradeFight.h"
#include "src/village/upgrade/RemarksViewer.h"
#include "src/village/upgrade/RotateCharacter.h"

namespace {
const engine::Color kBand = engine::Color::FromRGBA8(14, 40, 72);
const engine::Color kStar = engine::Color::FromRGBA8(255, 205, 60);
constexpr engine::Vector2 kActionPosition{0, -640};
constexpr engine::Vector2 kActionSize{520, 210};
// Shared by the burst's growth tween and its destroy timer, so the burst goes as it reaches full
// size.
constexpr float kSpineSeconds = 0.5f;
constexpr float kPulseSeconds = 0.15f;
// Centre to centre: the stars are 56 wide, which leaves a gap of 16.
constexpr float kStarSpacing = 72.0f;

// Does nothing when the handle no longer resolves to a button.
void Show(const engine::Handle<engine::Button>& button, bool shown) {
  if (auto* b = button.get()) b->gameObject().SetActive(shown);
}

engine::Text& WhiteLabel(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                         engine::Vector2 size, int fontSize) {
  engine::Text& text = ShellUi::Label(name, parent, at, size, "", fontSize);
  text.setColor(engine::Color::white());
  return text;
}

// A button of the action place (level-up, evolve, maximum) whose caption sits in its upper half.
engine::Button& ActionButton(const std::string& name, engine::Transform* parent,
                             engine::Color color, engine::Handle<engine::Text>& caption) {
  // Every action button gets the same position and size, so they lie on top of each other;
  // SetButtonActive keeps just one of them shown.
  engine::Button& button = ShellUi::CaptionButton(name, parent, kActionPosition, kActionSize, "");
  button.gameObject().GetComponent<engine::Image>()->setColor(color);
  engine::Transform* label = button.gameObject().transform().Find("Text");
  auto& rect = engine::RectTransform::Of(label->gameObject());
  // With both anchors at the centre, the size delta is the label's real size instead of an inset
  // from the button's edges. The caption then sits 40 above the middle, which leaves the lower
  // half free for the price.
  rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.setSizeDelta({kActionSize.x, 100});
  rect.setAnchoredPosition({0, 40});
  auto* text = label->gameObject().GetComponent<engine::Text>();
  text->setFontSize(56);
  caption = text->handle<engine::Text>();
  return button;
}
}  // namespace

ProductUpgrade3* ProductUpgrade3::Instance() {
  return core::SceneInstance<ProductUpgrade3>::Get();
}

// Tests the largest unit first. Each threshold is ten times its unit, so at least two digits stand
// before the letter: 9,999 stays "9999", 12,999 gives "12 K", 9,999,999 gives "9999 K" and
// 10,000,000 gives "10 M". Negative values match no threshold and are written in full.
std::string ProductUpgrade3::GetStringFromValue(std::int64_t value) {
  if (value >= 10'000'000'000LL) return std::to_string(value / 1'000'000'000LL) + " B";
  if (value >= 10'000'000LL) return std::to_string(value / 1'000'000LL) + " M";
  if (value >= 10'000LL) return std::to_string(value / 1'000LL) + " K";
  return std::to_string(value);
}

// Returns an active panel that has no creature yet. AssignProduct must follow before Start runs,
// because Start takes the model from selectedProduct to save its rotation and make it turnable.
engine::GameObject& ProductUpgrade3::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("ProductUpgrade3", parent);
  root.SetActive(false);  // wakes once its fields are set
  // A clear backdrop: the model stays in view, and taps beside the buttons reach nothing below.
  ShellUi::AddImage(root, engine::Color::clear());
  auto& panel = root.AddComponent<ProductUpgrade3>();
  root.AddComponent<CanvasProductUpgrade>();
  // Sits on the same object because the panel finds it with GetComponent when it assigns data,
  // levels up and closes.
  root.AddComponent<ProductUpgradeFight>();
  engine::Transform* inside = &root.transform();

  // The bands above and below the model cover the home's buttons; the model shows between them.
  engine::GameObject& header = ShellUi::Rect("Header", inside, {0, 600}, {1080, 720});
  ShellUi::AddImage(header, kBand).setRaycastTarget(false);
  engine::Transform* top = &header.transform();
  engine::GameObject& coins = ShellUi::Rect("imgCoins", top, {-440, 260}, {70, 70});
  ShellUi::AddImage(coins, engine::Color::white(), ResourceUtility::ResourceImageGetter(1))
      .setRaycastTarget(false);
  panel.txtCoins_ = WhiteLabel("txtCoins", top, {-260, 260}, {260, 80}, 52).handle<engine::Text>();
  panel.txtProductName =
      WhiteLabel("txtProductName", top, {0, -40}, {900, 100}, 68).handle<engine::Text>();
  panel.txtProductLevel =
      WhiteLabel("txtProductLevel", top, {0, -130}, {600, 80}, 56).handle<engine::Text>();
  engine::GameObject& stars = ShellUi::Rect("Stars", top, {0, -220}, {400, 70});
  auto& row = stars.AddComponent<RemarksViewer>();
  // The stars are all created at the row's centre; ShowStars spreads out the ones in use.
  for (int k = 0; k < kMaxStars; ++k) {
    engine::GameObject& star =
        ShellUi::Rect("star" + std::to_string(k + 1), &stars.transform(), {0, 0}, {56, 56});
    ShellUi::AddImage(star, engine::Color::white(), engine::SpriteIcons::kStars)
        .setRaycastTarget(false);
    panel.productStar.push_back(star.handle<engine::GameObject>());
  }
  row.StarHolder = stars.handle<engine::GameObject>();
  engine::GameObject& footer = ShellUi::Rect("Footer", inside, {0, -700}, {1080, 520});
  ShellUi::AddImage(footer, kBand).setRaycastTarget(false);

  panel.btnCrossCallback = ShellUi::CaptionButton("btnCross", inside, {460, 860}, {120, 120}, "X")
                               .handle<engine::Button>();
  panel.btnPrev = ShellUi::CaptionButton("btnPrev", inside, {-450, 0}, {130, 170}, "<")
                      .handle<engine::Button>();
  panel.btnNext =
      ShellUi::CaptionButton("btnNext", inside, {450, 0}, {130, 170}, ">").handle<engine::Button>();

  engine::Button& levelUp =
      ActionButton("btnLevelUp", inside, engine::Color::FromRGBA8(240, 200, 80), panel.txtLevelUp);
  panel.btnLevelUp = levelUp.handle<engine::Button>();
  // The price sits in the lower half of the level-up button, after a coin.
  engine::GameObject& coin =
      ShellUi::Rect("imgCoin", &levelUp.gameObject().transform(), {-60, -50}, {64, 64});
  ShellUi::AddImage(coin, engine::Color::white(), ResourceUtility::ResourceImageGetter(1))
      .setRaycastTarget(false);
  // Being a child of the level-up button, the price disappears with it.
  panel.txtLevelUpCoinCost = ShellUi::Label("txtLevelUpCoinCost", &levelUp.gameObject().transform(),
                                            {40, -50}, {240, 80}, "", 52)
                                 .handle<engine::Text>();

  panel.btnEvolve =
      ActionButton("btnEvolve", inside, engine::Color::FromRGBA8(120, 220, 140), panel.txtEvolve)
          .handle<engine::Button>();
  engine::Button& max =
      ActionButton("maxLevel", inside, engine::Color::FromRGBA8(170, 170, 180), panel.txtMaxLevel);
  // Built like the other action buttons for the same look and place, but it only indicates a state
  // and takes no taps.
  max.setInteractable(false);
  panel.maxLevel = max.handle<engine::Button>();

  engine::GameObject& arrow = ShellUi::Rect("arrowSprite", inside, {0, -470}, {80, 80});
  ShellUi::AddImage(arrow, kStar).setRaycastTarget(false);
  panel.arrowSprite = arrow.handle<engine::GameObject>();
  // Held as a replaceable template; LevelUpSuccess skips the burst when it is empty.
  panel.LevelupSpine = &ProductUpgrade3::BuildLevelupSpine;
  root.SetActive(true);
  return root;
}

// Grows the sphere from 0.6 to 1.4 but does not remove it; LevelUpSuccess adds the component that
// does.
engine::GameObject& ProductUpgrade3::BuildLevelupSpine(engine::Transform* parent) {
  engine::GameObject& burst = engine::GameObject::Create("LevelupSpine", parent);
  burst.transform().setLocalScale({0.6f, 0.6f, 0.6f});
  burst.AddComponent<engine::MeshView>("Sphere", engine::Color::FromRGBA8(255, 230, 120));
  engine::DOScale(burst.transform(), 1.4f, kSpineSeconds);
  return burst;
}

void ProductUpgrade3::Awake() {
  core::SceneInstance<ProductUpgrade3>::SetFirst(*this);
  // The showcase zooms the camera in as it opens the panel; the home's own view comes back on
  // close.
  if (engine::Camera* camera = engine::Camera::main()) homeFieldOfView_ = camera->fieldOfView;
  // The listener holds a handle, not the raw pointer, so a wallet update that arrives after the
  // panel is gone does nothing.
  auto self = handle<ProductUpgrade3>();
  walletListener_ = ResourcesData::onUpdateResource().Subscribe([self] {
    if (auto* panel = self.get()) panel->ShowCoins();
  });
}

void ProductUpgrade3::OnDestroy() {
  ResourcesData::onUpdateResource().Unsubscribe(walletListener_);
  walletListener_ = 0;
  core::SceneInstance<ProductUpgrade3>::Clear(*this);
}

void ProductUpgrade3::Start() {
  if (auto* model = selectedProduct.get()) {
    // Saved before the player can turn the model; BtnEvolveCallBack and Close restore this angle.
    SelctedProductRoation = model->transform().eulerAngles();
    // Close disables RotateCharacter but leaves it on the model, so a reopened creature already
    // has one. Enabling that one avoids stacking a second.
    if (auto* turn = model->GetComponent<RotateCharacter>())
      turn->setEnabled(true);
    else
      model->AddComponent<RotateCharacter>();
  }
  auto& texts = LocalizationManager::GetInstance();
  if (auto* t = txtLevelUp.get()) t->setText(texts.getLocalizedString("Level Up"));
  if (auto* t = txtMaxLevel.get()) t->setText(texts.getLocalizedString("Max Level"));
  if (auto* t = txtEvolve.get()) t->setText(texts.getLocalizedString("Evolve"));
  ShowCoins();
  SetShowcaseTiles(false);
}

// Call once per panel: each call adds click listeners, so a second call would run every tap twice.
// Browsing keeps to this by closing the panel and opening a new one for the neighbour.
void ProductUpgrade3::AssignProduct(engine::GameObject& goProduct,
                                    const std::shared_ptr<ProductData>& data) {
  selectedProduct = goProduct.handle<engine::GameObject>();
  productData = data;
  if (!productData || !productData->myProduct || !productData->productInfo) return;
  // The parsed price is read back through Currency1() further down, so this has to come first.
  ResourceUtility::StringParser(productData->strFighterUpdatePrice);

  // Connects a button to a member function through a handle, so a click that outlives the panel is
  // ignored. Missing buttons are skipped.
  const auto wire = [this](const ButtonRef& button, void (ProductUpgrade3::*call)()) {
    if (auto* b = button.get()) {
      auto self = handle<ProductUpgrade3>();
      b->onClick.AddListener([self, call] {
        if (auto* panel = self.get()) (panel->*call)();
      });
    }
  };
  wire(btnCrossCallback, &ProductUpgrade3::CrossClicked);
  wire(btnNext, &ProductUpgrade3::BtnNextCallBack);
  wire(btnPrev, &ProductUpgrade3::BtnPrevCallBack);
  wire(btnLevelUp, &ProductUpgrade3::BtnLevelUpCallBack);
  wire(btnEvolve, &ProductUpgrade3::BtnEvolveCallBack);

  if (auto* t = txtProductName.get())
    t->setText(productData->productInfo->product_name.value_or(""));
  if (auto* fight = gameObject().GetComponent<ProductUpgradeFight>())
    fight->AssignMyProductInfo(*productData, true);
  ShowStars(productData->productInfo->star);
  if (auto* t = txtLevelUpCoinCost.get())
    t->setText(GetStringFromValue(ResourceUtility::Currency1()));
  if (auto* arrow = arrowSprite.get()) arrow->SetActive(false);
  SetButtonActive(*productData);

  RefreshBrowseButtons();
}

// At least two filled slots are needed for there to be a neighbour at all, and -1 from the
// showcase means none lies that way. The showcase is dereferenced only behind browsable, which is
// false when it is null.
void ProductUpgrade3::RefreshBrowseButtons() {
  const StartPanelProduct* showcase = StartPanelProduct::Instance();
  // The evolve screen lets the world show through its middle, where these buttons stand.
  const bool browsable = productData && showcase && showcase->FilledSlotCount() >= 2 &&
                         ProductEvolve::Sharedmanager() == nullptr;
  Show(btnPrev, browsable && showcase->GetPreProduct(*productData) != -1);
  Show(btnNext, browsable && showcase->GetNextProduct(*productData) != -1);
}

// Finds the row through the first star's parent and lets its RemarksViewer show the stars; without
// that component, the stars are switched one by one, the first `stars` of them on.
void ProductUpgrade3::ShowStars(int stars) {
  engine::Transform* holder = productStar.empty() || !productStar.front()
                                  ? nullptr
                                  : productStar.front()->transform().parent();
  if (auto* row = holder ? holder->gameObject().GetComponent<RemarksViewer>() : nullptr) {
    row->SetRemarkValue(stars);
    row->ShowRemarkValue();
  } else {
    for (std::size_t k = 0; k < productStar.size(); ++k)
      if (auto* star = productStar[k].get()) star->SetActive(static_cast<int>(k) < stars);
  }
  // The shown stars sit centred in their row.
  const int shown = std::clamp(stars, 0, static_cast<int>(productStar.size()));
  // Offsets are taken from the middle of the shown stars: three sit at -72, 0 and 72, two at -36
  // and 36. The clamp keeps the index inside productStar when the count is negative or larger than
  // the row.
  for (int k = 0; k < shown; ++k)
    if (auto* star = productStar[static_cast<std::size_t>(k)].get())
      engine::RectTransform::Of(*star).setAnchoredPosition(
          {(static_cast<float>(k) - static_cast<float>(shown - 1) / 2.0f) * kStarSpacing, 0});
}

// Runs once from Start and again on each wallet update. Resource 1 is the same one whose icon
// stands beside the number.
void ProductUpgrade3::ShowCoins() {
  if (auto* t = txtCoins_.get())
    t->setText(StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(1)));
}

// Start hides the tiles and Close shows them again; closing by another route would leave them
// hidden.
void ProductUpgrade3::SetShowcaseTiles(bool shown) {
  // The showcase's slot tiles lie over the model; they step aside while the panel is open (and no
  // tap on them opens a second panel).
  if (auto* showcase = StartPanelProduct::Instance())
    for (const auto& tile : showcase->btnSelectedFighters)
      if (auto* t = tile.get()) t->gameObject().SetActive(shown);
}

void ProductUpgrade3::SetButtonActive(const ProductData& data) {
  switch (LevelUpEvolve::OfferFor(data)) {
    case LevelUpEvolve::Offer::LevelUp:
      Show(btnEvolve, false);
      Show(btnLevelUp, true);
      // Needed because the evolve state switches the price label off separately from its button.
      if (auto* t = txtLevelUpCoinCost.get()) t->gameObject().SetActive(true);
      Show(maxLevel, false);
      break;
    case LevelUpEvolve::Offer::Evolve:
      Show(btnEvolve, true);
      Show(btnLevelUp, false);
      if (auto* t = txtLevelUpCoinCost.get()) t->gameObject().SetActive(false);
      Show(maxLevel, false);
      break;
    case LevelUpEvolve::Offer::Max:
      Show(btnEvolve, false);
      Show(btnLevelUp, false);
      Show(maxLevel, true);
      break;
  }
}

void ProductUpgrade3::BtnLevelUpCallBack() {
  if (!productData) return;
  auto self = handle<ProductUpgrade3>();
  // The outcome arrives through a callback, and the handle covers the case where the panel has
  // gone by then.
  LevelUpEvolve::LevelUp(*productData, [self](bool isSuccess) {
    if (auto* panel = self.get()) panel->LevelUpSuccess(isSuccess);
  });
}

// On a shortfall, only the prompt opens and the panel stays as it was. On success the new level
// has to reach three places: this panel through ProductUpgradeFight, the creature's entry in the
// showcase, and the hub's score bar.
void ProductUpgrade3::LevelUpSuccess(bool isSuccess) {
  if (!isSuccess) {
    SoundManager::PlayShared(&SoundManager::TapButton);
    if (auto* manager = UIManager::sharedManager())
      manager->LoadStorePanel(LevelUpEvolve::kShortfallPanel);
    return;
  }
  SoundManager::PlayShared(&SoundManager::SharkUpgrade);
  if (engine::Camera* camera = engine::Camera::main(); camera && LevelupSpine) {
    // Parented to the camera, so the local offset keeps the burst at the same spot in view, 11
    // units along the camera's z axis, whatever the camera's position.
    engine::GameObject& burst = LevelupSpine(&camera->gameObject().transform());
    burst.transform().setLocalPosition({-0.23f, -1.3f, 11});
    burst.transform().LookAt(camera->gameObject().transform().position());
    burst.AddComponent<DestroyObj>().timer = kSpineSeconds;
  }
  if (auto* fight = gameObject().GetComponent<ProductUpgradeFight>())
    fight->AssignMyProductInfo(*productData, false);
  if (auto* showcase = StartPanelProduct::Instance()) showcase->UpdateProductLevel(productData);
  if (auto* hub = StartPanelFight::Instance()) hub->UpdateScoreBar();
  PulseLevelText();
}

void ProductUpgrade3::PulseLevelText() {
  auto* text = txtProductLevel.get();
  if (!text) return;
  engine::Transform& t = text->gameObject().transform();
  // Quick level-ups can start a pulse while the last one still runs. Killing the old one and
  // resetting the scale to 1 makes each pulse start from normal size; SetTarget below is what lets
  // this Kill find the sequence.
  engine::DOTween::Kill(text->gameObject());
  t.setLocalScale({1, 1, 1});
  engine::DOTween::Sequence()
      .Append(engine::DOScale(t, 1.2f, kPulseSeconds))
      .Append(engine::DOScale(t, 1.0f, kPulseSeconds))
      .SetTarget(text->gameObject());
}

void ProductUpgrade3::BtnEvolveCallBack() {
  if (!productData) return;
  if (auto* model = selectedProduct.get()) {
    // The model is hidden and put back to its saved angle, undoing any turn the player gave it.
    model->SetActive(false);
    model->transform().setEulerAngles(SelctedProductRoation);
  }
  auto* manager = UIManager::sharedManager();
  if (!manager) return;
  manager->LoadStorePanel(kEvolvePanel);
  // The instance is looked up only after LoadStorePanel, which is what brings the evolve screen
  // up.
  if (auto* evolve = ProductEvolve::Sharedmanager()) evolve->LoadProduct(productData);
  // Must come after the screen has opened: the browse buttons hide because ProductEvolve now has
  // an instance.
  RefreshBrowseButtons();
}

void ProductUpgrade3::CrossClicked() {
  Close();
}

void ProductUpgrade3::Close() {
  // Destruction waits for the end of the frame, so a second tap could still get here; the flag
  // makes the teardown run once.
  if (closed_) return;
  closed_ = true;
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (auto* fight = gameObject().GetComponent<ProductUpgradeFight>()) {
    fight->FinishAgeChange();
    // The next panel's companion takes the instance at once (this one goes at the frame's end).
    core::SceneInstance<ProductUpgradeFight>::Clear(*fight);
  }
  if (auto* model = selectedProduct.get()) model->SetActive(true);
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->gameObject().transform().setLocalEulerAngles({0, 0, 0});
    // A zoom still running on the camera would overwrite the field of view set on the next line,
    // so it is stopped first.
    engine::DOTween::Kill(camera->gameObject());
    camera->fieldOfView = homeFieldOfView_;
  }
  SetShowcaseTiles(true);
  if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
  engine::GameObject::Destroy(gameObject());
  // Cleared now instead of in OnDestroy, so that a neighbour's panel opened in this same frame can
  // become the instance. The members stay usable below because the object lives until the frame
  // ends.
  core::SceneInstance<ProductUpgrade3>::Clear(*this);
  if (auto* model = selectedProduct.get()) {
    model->transform().setEulerAngles(SelctedProductRoation);
    if (auto* turn = model->GetComponent<RotateCharacter>()) turn->setEnabled(false);
    if (auto* anim = model->GetComponent<engine::Animator>()) anim->SetTrigger("Idle");
  }
}

// Closing comes first so that the camera is back at the home view when the new panel's Awake saves
// the field of view; otherwise it would save the zoomed value. A negative slot just closes the
// panel.
void ProductUpgrade3::OpenNeighbour(int slot) {
  Close();
  if (slot < 0) return;
  if (auto* showcase = StartPanelProduct::Instance()) showcase->OpenMyProductPanelCallBack(slot);
}

void ProductUpgrade3::BtnNextCallBack() {
  const auto* showcase = StartPanelProduct::Instance();
  // The neighbour is worked out before OpenNeighbour closes the panel; without a showcase or data
  // it falls back to -1.
  OpenNeighbour(showcase && productData ? showcase->GetNextProduct(*productData) : -1);
}

void ProductUpgrade3::BtnPrevCallBack() {
  const auto* showcase = StartPanelProduct::Instance();
  OpenNeighbour(showcase && productData ? showcase->GetPreProduct(*productData) : -1);
}
