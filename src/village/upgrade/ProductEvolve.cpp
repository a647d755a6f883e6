/*
 * Runs the screen that sets a creature beside its next tier and carries out the evolve. Build
 * makes the widgets, LoadProduct places two models under the main camera and fills the rows from
 * EvolvePreview, and EvolveCallback asks LevelUpEvolve for the step, whose answer arrives in
 * EvolveSuccess. The models are not children of the screen, so it destroys them itself and hides
 * them while the shop is open. The flag closed_ lets the closing run once and stops an evolve
 * after it.
 */
#include "src/village/upgrade/ProductEvolve.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/DBResourceInfo.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/adreward/AdRequestPanel.h"
#include "src/shop/iap/IapManagerDIno.h"
#include "src/village/rules/LevelUpEvolve.h"
#include "src/village/upgrade/EvolvePreview.h"
#include "src/village/upgrade/ProductUpgrade3.h"
#include "src/village/upgrade/ProductUpgradeFight.h"

namespace {
const engine::Color kBox = engine::Color::FromRGBA8(8, 30, 60);
// The two forms stand side by side in the clear band between the title and the stat rows.
constexpr float kModelScale = 1.8f;
// Positions are local to the main camera, which PlaceModel makes the parent of both models.
constexpr float kModelY = 1.1f, kModelZ = 25;
constexpr float kCurrentX = -2.3f, kNextX = 2.3f;
const engine::Vector3 kModelTurn{28, 250, 23};
// The order is a rule: LoadProduct writes the cap to row kLevelCap and EvolvePreview's power,
// health, attack and defence to the rows from kPower on.
constexpr std::array<const char*, ProductEvolve::kStatRows> kRowNames = {
    "Level Cap", "Power", "Health", "Attack", "Defence"};

engine::Text& WhiteLabel(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                         engine::Vector2 size, const std::string& text, int fontSize) {
  engine::Text& label = ShellUi::Label(name, parent, at, size, text, fontSize);
  label.setColor(engine::Color::white());
  return label;
}

void BuildStatRows(ProductEvolve& screen, engine::Transform* box) {
  WhiteLabel("Now", box, {60, 380}, {220, 70}, "Now", 44);
  WhiteLabel("Next", box, {320, 380}, {220, 70}, "Next", 44);
  // Each row sits 90 below the one before: y is 290, 200, 110, 20 and -70. The rows enter
  // statsText in the same order, because LoadEvolveInfo finds them by index.
  for (int k = 0; k < ProductEvolve::kStatRows; ++k) {
    const float y = 290.0f - static_cast<float>(k) * 90.0f;
    engine::GameObject& row =
        ShellUi::Rect(std::string("Row") + std::to_string(k), box, {0, y}, {1000, 80});
    engine::Transform* r = &row.transform();
    WhiteLabel("Name", r, {-300, 0}, {360, 80}, kRowNames[static_cast<std::size_t>(k)], 48);
    StatsText stat;
    stat.Name = kRowNames[static_cast<std::size_t>(k)];
    stat.txtCurrentValue =
        WhiteLabel("txtCurrentValue", r, {60, 0}, {220, 80}, "", 48).handle<engine::Text>();
    WhiteLabel("Arrow", r, {190, 0}, {60, 80}, ">", 48);
    engine::Text& next = WhiteLabel("txtNextValue", r, {320, 0}, {220, 80}, "", 48);
    next.setColor(engine::Color::FromRGBA8(130, 235, 150));
    stat.txtNextValue = next.handle<engine::Text>();
    screen.statsText.push_back(stat);
  }
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}
}  // namespace

ProductEvolve* ProductEvolve::Sharedmanager() {
  return core::SceneInstance<ProductEvolve>::Get();
}

engine::GameObject& ProductEvolve::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("ProductEvolve", parent);
  root.SetActive(false);  // wakes once its fields are set
  // Clear in the middle, where the two models stand; taps stop here.
  ShellUi::AddImage(root, engine::Color::clear());
  auto& screen = root.AddComponent<ProductEvolve>();
  screen.EvolveFX = &ProductEvolve::BuildEvolveFX;

  engine::GameObject& top = ShellUi::Rect("Top", &root.transform(), {0, 630}, {1080, 660});
  ShellUi::AddImage(top, kBox).setRaycastTarget(false);
  engine::Transform* t = &top.transform();
  WhiteLabel("Title", t, {0, 250}, {700, 110},
             LocalizationManager::GetInstance().getLocalizedString("Evolve"), 72);
  screen.btncrossCall = ShellUi::CaptionButton("btncrossCall", t, {460, 210}, {120, 120}, "X")
                            .handle<engine::Button>();
  WhiteLabel("LevelCaption", t, {-300, 100}, {300, 90}, "Level", 56);
  screen.txtCurrentLevel =
      WhiteLabel("txtCurrentLevel", t, {-40, 100}, {180, 90}, "", 64).handle<engine::Text>();
  WhiteLabel("LevelArrow", t, {110, 100}, {100, 90}, ">", 64);
  screen.txtNextLevel =
      WhiteLabel("txtNextLevel", t, {260, 100}, {180, 90}, "", 64).handle<engine::Text>();
  engine::GameObject& bar = ShellUi::Rect("imgResourcebarImage", t, {-90, -50}, {70, 70});
  screen.imgResourcebarImage =
      ShellUi::AddImage(bar, engine::Color::white(), ResourceUtility::ResourceImageGetter(1))
          .handle<engine::Image>();
  screen.txtOwnedBucks =
      WhiteLabel("txtOwnedBucks", t, {60, -50}, {240, 80}, "", 56).handle<engine::Text>();

  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, -510}, {1080, 900});
  ShellUi::AddImage(box, kBox).setRaycastTarget(false);
  BuildStatRows(screen, &box.transform());
  engine::Button& evolve =
      ShellUi::CaptionButton("btnEvolve", &box.transform(), {0, -270}, {560, 210}, "");
  evolve.gameObject().GetComponent<engine::Image>()->setColor(
      engine::Color::FromRGBA8(120, 220, 140));
  // The caption shrinks to a strip 100 high, 40 above the button's centre, which leaves room for
  // the coin and the price at -50.
  if (engine::Transform* label = evolve.gameObject().transform().Find("Text")) {
    auto& rect = engine::RectTransform::Of(label->gameObject());
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSizeDelta({560, 100});
    rect.setAnchoredPosition({0, 40});
    auto* text = label->gameObject().GetComponent<engine::Text>();
    text->setFontSize(56);
    text->setText(LocalizationManager::GetInstance().getLocalizedString("Evolve"));
  }
  screen.btnEvolve = evolve.handle<engine::Button>();
  engine::GameObject& coin = ShellUi::Rect("imgResourceButtonImage",
                                           &evolve.gameObject().transform(), {-60, -50}, {64, 64});
  screen.imgResourceButtonImage =
      ShellUi::AddImage(coin, engine::Color::white(), ResourceUtility::ResourceImageGetter(1))
          .handle<engine::Image>();
  // The coin lies on the button and must not catch the tap meant for it.
  screen.imgResourceButtonImage->setRaycastTarget(false);
  screen.txtBucksCost =
      ShellUi::Label("txtBucksCost", &evolve.gameObject().transform(), {40, -50}, {240, 80}, "", 52)
          .handle<engine::Text>();
  root.SetActive(true);
  return root;
}

// A cylinder flattened to a disc, which widens from 1.6 to 3 in 2.5 s. Nothing here removes it, so
// whoever calls this has to destroy the returned object.
engine::GameObject& ProductEvolve::BuildEvolveFX(engine::Transform* parent) {
  engine::GameObject& fx = engine::GameObject::Create("EvolveFX", parent);
  fx.transform().setLocalScale({1.6f, 0.1f, 1.6f});
  fx.AddComponent<engine::MeshView>("Cylinder", engine::Color::FromRGBA8(140, 255, 200));
  engine::DOScale(fx.transform(), engine::Vector3{3, 0.1f, 3}, 2.5f);
  return fx;
}

void ProductEvolve::Awake() {
  core::SceneInstance<ProductEvolve>::SetFirst(*this);
  // The shop's prompt pays coins while the screen is open: the owned amount follows the wallet.
  auto self = handle<ProductEvolve>();
  // Reads evoResourceIndex at each call, so the amount shown is for the resource in use then. The
  // handle turns a call that comes after the screen has gone into nothing; OnDestroy ends the
  // subscription by its id.
  walletListener_ = ResourcesData::onUpdateResource().Subscribe([self] {
    if (auto* screen = self.get()) screen->LoadResource(screen->evoResourceIndex);
  });
}

void ProductEvolve::Start() {
  auto self = handle<ProductEvolve>();
  if (auto* button = btnEvolve.get())
    button->onClick.AddListener([self] {
      if (auto* screen = self.get()) screen->EvolveCallback();
    });
  if (auto* button = btncrossCall.get())
    button->onClick.AddListener([self] {
      if (auto* screen = self.get()) screen->CrossCallback();
    });
}

// Also destroys the models, as the screen can go without CrossCallback having run, and they would
// stay behind under the camera. After a normal close there is nothing left for the handles to
// find.
void ProductEvolve::OnDestroy() {
  ResourcesData::onUpdateResource().Unsubscribe(walletListener_);
  walletListener_ = 0;
  core::SceneInstance<ProductEvolve>::Clear(*this);
  if (auto* model = animCurentProduct.get()) engine::GameObject::Destroy(*model);
  if (auto* model = animNextProduct.get()) engine::GameObject::Destroy(*model);
}

void ProductEvolve::LateUpdate() {
  // The home shop covers the screen while it is open; the models step aside for it.
  const bool shopOpen = IAP::IapManagerDIno::SharedManager() != nullptr;
  // The two flags are equal just when something has to change: shop open with models shown hides
  // them, shop closed with models hidden brings them back. In the other frames nothing is set.
  if (shopOpen == modelsShown_) AnimProductSetActive(!shopOpen);
}

// Shows a creature from scratch and may be called again for another one. It needs the owned record
// and the product info; without them the old contents stay. The numbers come from EvolvePreview,
// so the screen and the rule's price agree.
void ProductEvolve::LoadProduct(const std::shared_ptr<ProductData>& data) {
  productData = data;
  if (!productData || !productData->myProduct || !productData->productInfo) return;
  // The growth rows are looked up by the tier to be reached: a creature of tier 2 reads the row of
  // tier 3.
  const int tier = productData->myProduct->my_tier + 1;
  nextFighterEvolveInfo = DBFighterEvolve::Create(tier, productData->productInfo->rarity);
  const EvolvePreview preview = EvolvePreview::For(*productData);
  const int id = productData->productInfo->productid;
  // The pair of an earlier call goes first, or it would stand in the same place as the new one.
  if (auto* model = animCurentProduct.get()) engine::GameObject::Destroy(*model);
  if (auto* model = animNextProduct.get()) engine::GameObject::Destroy(*model);
  if (auto* model = PlaceModel(id, preview.currentAge, kCurrentX))
    animCurentProduct = model->handle<engine::GameObject>();
  // The next form is aged for one level up, whatever the preview says; preview.nextAge would keep
  // the present stage when the new tier has no growth row.
  if (auto* model = PlaceModel(id, EvolvePreview::AgeAt(preview.currentLevel + 1), kNextX)) {
    // Every mesh found is painted black, so the next form shows only as a silhouette.
    for (auto* mesh : model->GetComponentsInChildren<engine::MeshView>(true))
      mesh->color = engine::Color::black();
    animNextProduct = model->handle<engine::GameObject>();
  }
  LoadEvolveInfo(kLevelCap, preview.currentCap, preview.nextCap);
  for (int k = 0; k < EvolvePreview::kStats; ++k)
    LoadEvolveInfo(kPower + k, preview.currentStats[static_cast<std::size_t>(k)],
                   preview.nextStats[static_cast<std::size_t>(k)]);
  LoadResource(evoResourceIndex);
  LoadEvolvePrice(preview.price, preview.evolvable);
  LoadEvolveLevelText(preview.currentLevel, preview.nextLevel);
  // The new models start out shown, so the flag has to say so; if the shop is open, LateUpdate
  // then hides them.
  modelsShown_ = true;
}

// Puts a creature's model in front of the player by hanging it on the main camera. Without a home
// manager or a camera it returns null, and the screen works with its numbers alone. The caller
// keeps the handle and has to destroy the model.
engine::GameObject* ProductEvolve::PlaceModel(int productId, int age, float x) {
  auto* manager = UIManager::sharedManager();
  engine::GameObject* camera = manager ? manager->mainCamera.get() : nullptr;
  if (!camera) return nullptr;
  engine::GameObject& model =
      AnimPreFabsList::Ensure().GetAnimObject(productId, age, false, &camera->transform());
  model.transform().setLocalPosition({x, kModelY, kModelZ});
  model.transform().setLocalEulerAngles(kModelTurn);
  model.transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  return &model;
}

// An index outside the built rows is ignored.
void ProductEvolve::LoadEvolveInfo(int index, int CurrentValue, int NextValue) {
  if (index < 0 || index >= static_cast<int>(statsText.size())) return;
  const StatsText& row = statsText[static_cast<std::size_t>(index)];
  SetText(row.txtCurrentValue, std::to_string(CurrentValue));
  SetText(row.txtNextValue, std::to_string(NextValue));
}

// Goes from the resource type to the wallet's own id and asks for the amount under that id; a type
// the wallet does not know counts as 0.
int ProductEvolve::GetResource(int resourcetype) {
  ResourcesData& wallet = ResourcesData::sharedManager();
  const auto info = wallet.GetResourceInfo(resourcetype);
  return info ? wallet.AmountOfResources(info->resid) : 0;
}

void ProductEvolve::LoadResource(int resourcetype) {
  SetText(txtOwnedBucks, StorePanel::GetStringFromValue(GetResource(resourcetype)));
}

void ProductEvolve::LoadEvolvePrice(int price, bool evolvable) {
  // The price shown is the one the evolve rule charges, in coins.
  const std::string coin = ResourceUtility::ResourceImageGetter(1);
  if (auto* image = imgResourcebarImage.get()) image->setSprite(coin);
  if (auto* image = imgResourceButtonImage.get()) image->setSprite(coin);
  SetText(txtBucksCost, StorePanel::GetStringFromValue(price));
  // A tier the game data gives no price cannot be evolved into: no shortfall prompt for it.
  if (auto* button = btnEvolve.get()) button->setInteractable(evolvable);
}

void ProductEvolve::LoadEvolveLevelText(int level, int nextLevel) {
  SetText(txtCurrentLevel, std::to_string(level));
  SetText(txtNextLevel, std::to_string(nextLevel));
}

void ProductEvolve::AnimProductSetActive(bool task) {
  // Set even when there are no models, otherwise LateUpdate would call this again in each frame.
  modelsShown_ = task;
  if (auto* model = animCurentProduct.get()) model->SetActive(task);
  if (auto* model = animNextProduct.get()) model->SetActive(task);
}

// The answer goes through a handle, so one that arrives after the screen has gone is dropped.
// closed_ refuses a tap once the closing has begun.
void ProductEvolve::EvolveCallback() {
  if (!productData || closed_) return;
  auto self = handle<ProductEvolve>();
  LevelUpEvolve::Evolve(*productData, [self](bool isSuccess) {
    if (auto* screen = self.get()) screen->EvolveSuccess(isSuccess);
  });
}

// The panel is loaded first, since the prompt's instance is looked up right after it. With no
// instance there is nothing to fill.
void ProductEvolve::LoadAndAssignRewardPanel() {
  if (auto* manager = UIManager::sharedManager())
    manager->LoadStorePanel(LevelUpEvolve::kShortfallPanel);
  if (auto* prompt = AdRequestPanel::sharedInstance()) {
    prompt->RewardType = 1;
    prompt->AssignValues();
  }
}

// A refusal opens the shortfall prompt and leaves this screen open, so the player can get coins
// and try again; the wallet listener brings the owned amount up to date meanwhile.
void ProductEvolve::EvolveSuccess(bool isSuccess) {
  if (!isSuccess) {
    if (auto* manager = UIManager::sharedManager())
      manager->LoadStorePanel(LevelUpEvolve::kShortfallPanel);
    return;
  }
  SoundManager::PlayShared(&SoundManager::Finrise);
  if (auto* hub = StartPanelFight::Instance()) hub->UpdateScoreBar();
  // The fight view gets the evolved creature before it plays the effect, so that the effect runs
  // on the new data.
  if (auto* fight = ProductUpgradeFight::Instance()) {
    fight->AssignMyProductInfo(*productData, false);
    fight->EvolveFXVisual();
  }
  CrossCallback();
}

// Closes the screen once, for the cross as well as for a finished evolve. The selected creature's
// showcase model is switched on again, the two compared models go, and the detail panel, if there
// is one, refreshes its browse buttons at the end.
void ProductEvolve::CrossCallback() {
  if (closed_) return;
  closed_ = true;
  if (auto* showcase = StartPanelProduct::Instance()) {
    // A negative index turns into a huge unsigned number, so the one size check below covers both
    // ends.
    const auto slot = static_cast<std::size_t>(showcase->selectedProductIndex);
    if (slot < showcase->selectedFighters3D.size())
      if (auto* model = showcase->selectedFighters3D[slot].get()) model->SetActive(true);
  }
  if (auto* model = animCurentProduct.get()) engine::GameObject::Destroy(*model);
  if (auto* model = animNextProduct.get()) engine::GameObject::Destroy(*model);
  engine::GameObject::Destroy(gameObject());
  // The instance is given up now and not left to OnDestroy, so that code running after this line
  // does not find a screen that is going away.
  core::SceneInstance<ProductEvolve>::Clear(*this);
  if (auto* panel = ProductUpgrade3::Instance()) panel->RefreshBrowseButtons();
}
