/*
 * Builds a popup in code, fills it from one catalogue row and stands the creature's model in the
 * world in front of the main camera. Build sets the handles while the root is inactive; Awake then
 * registers the popup, Start connects the buttons, and InitializeProductDetail fills the labels
 * and picks which button shows. The model hangs under a separate holder outside the popup's tree,
 * so both CrossCallBack and OnDestroy have to remove it. The closing_ flag, set by CrossCallBack,
 * stops further purchases and a second close.
 */
#include "src/village/store/PanelProductDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/store/BuyProduct.h"
#include "src/village/store/HomeCover.h"
#include "src/village/store/StoreRules.h"

namespace {
constexpr int kBucks = 3;
constexpr int kCoins = 1;
constexpr int kCampaignMapPanel = 7;
constexpr int kYoung = 1;
// The model stands in the popup's open window, in screen units, this far in front of the camera.
constexpr float kModelScreenX = 540;
// On a 1080 by 1920 screen the middle is 540, 960, and the Window rect sits 370 above it: 960 +
// 370 = 1330. Moving that rect in Build means moving this point too.
constexpr float kModelScreenY = 1330;
constexpr float kModelDepth = 7;
constexpr float kModelScale = 2.5f;

// Lays out one row, the caption centred at x -200 and the amount at x 200. The caption is fixed
// here; the amount is returned empty for InitializeProductDetail to fill.
engine::Text& Value(const char* name, engine::Transform* parent, const char* caption, float y) {
  ShellUi::Label(std::string(name) + "Label", parent, {-200, y}, {360, 70}, caption, 44)
      .setColor(engine::Color::FromRGBA8(190, 220, 250));
  engine::Text& value = ShellUi::Label(name, parent, {200, y}, {360, 70}, "", 48);
  value.setColor(engine::Color::white());
  return value;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}

void Show(const engine::Handle<engine::Button>& button, bool on) {
  if (auto* b = button.get()) b->gameObject().SetActive(on);
}
}  // namespace

PanelProductDetail* PanelProductDetail::SharedManager() {
  return core::SceneInstance<PanelProductDetail>::Get();
}

engine::GameObject& PanelProductDetail::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelProductDetail", parent);
  // Inactive until the end of Build, so that Awake and Start don't run on a popup whose handles
  // are still empty.
  root.SetActive(false);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0});  // holds the taps on the open window
  root.AddComponent<HomeCover>();
  auto& popup = root.AddComponent<PanelProductDetail>();
  engine::Transform* r = &root.transform();
  // The frame: an open window for the model at the top, the values and the price below.
  ShellUi::AddImage(ShellUi::Rect("Window", r, {0, 370}, {1000, 600}),
                    engine::Color::FromRGBA8(4, 24, 52, 40));
  engine::GameObject& card = ShellUi::Rect("Card", r, {0, -380}, {1000, 900});
  ShellUi::AddImage(card, engine::Color::FromRGBA8(14, 46, 88));
  engine::Transform* c = &card.transform();
  engine::GameObject& top = ShellUi::Rect("Header", r, {0, 745}, {1000, 150});
  ShellUi::AddImage(top, engine::Color::FromRGBA8(14, 46, 88));
  engine::Text& name =
      ShellUi::Label("txtProductName", &top.transform(), {-60, 0}, {760, 110}, "", 62);
  name.setColor(engine::Color::white());
  popup.txtProductName = name.handle<engine::Text>();
  popup.btnCross = ShellUi::CaptionButton("btnCross", &top.transform(), {420, 0}, {120, 110}, "X")
                       .handle<engine::Button>();

  popup.txtHealthAmount = Value("txtHealthAmount", c, "Health", 360).handle<engine::Text>();
  popup.txtAttackAmount = Value("txtAttackAmount", c, "Attack", 280).handle<engine::Text>();
  popup.txtDefenceAmount = Value("txtDefenceAmount", c, "Defence", 200).handle<engine::Text>();
  popup.txtSpeedAmount = Value("txtSpeedAmount", c, "Speed", 120).handle<engine::Text>();
  engine::Text& power = ShellUi::Label("txtPWR", c, {0, 20}, {600, 80}, "", 54);
  power.setColor(engine::Color::FromRGBA8(250, 220, 110));
  popup.txtPWR = power.handle<engine::Text>();
  engine::Text& unlock = ShellUi::Label("txtUnlockLevel", c, {0, -70}, {800, 60}, "", 40);
  unlock.setColor(engine::Color::FromRGBA8(190, 220, 250));
  popup.txtUnlockLevel = unlock.handle<engine::Text>();

  // btnBuy, btnPlay and btnGoToChest share the same spot on the card, so InitializeProductDetail
  // must leave no more than one of them visible.
  engine::Button& buy = ShellUi::CaptionButton("btnBuy", c, {0, -260}, {440, 130}, "");
  popup.btnBuy = buy.handle<engine::Button>();
  engine::Transform* b = &buy.gameObject().transform();
  popup.imgResType = ShellUi::AddImage(ShellUi::Rect("imgResType", b, {-140, 0}, {80, 80}),
                                       engine::Color::FromRGBA8(250, 200, 60))
                         .handle<engine::Image>();
  // The icon lies over the button; without this it would catch the taps meant for btnBuy.
  popup.imgResType->setRaycastTarget(false);
  popup.txtBuyPrice =
      ShellUi::Label("txtBuyPrice", b, {40, 0}, {260, 100}, "", 54).handle<engine::Text>();
  popup.btnPlay =
      ShellUi::CaptionButton("btnPlay", c, {0, -260}, {440, 130}, "Play").handle<engine::Button>();
  popup.btnGoToChest =
      ShellUi::CaptionButton("btnGoToChest", c, {0, -260}, {560, 130}, "From chests only")
          .handle<engine::Button>();
  root.SetActive(true);
  return root;
}

void PanelProductDetail::Awake() {
  // The first popup keeps the slot: a second one made while it lives doesn't take it over.
  if (!SharedManager()) core::SceneInstance<PanelProductDetail>::Set(*this);
}

void PanelProductDetail::Start() {
  if (auto* b = btnCross.get())
    b->onClick.AddListener([this] {
      SoundManager::PlayShared(&SoundManager::TapButton);
      CrossCallBack();
    });
  if (auto* b = btnBuy.get()) b->onClick.AddListener([this] { BuyCallBack(); });
  if (auto* b = btnGoToChest.get()) b->onClick.AddListener([this] { CrossCallBack(); });
  if (auto* b = btnPlay.get())
    b->onClick.AddListener([this] {
      // The popup and the list under it close before the map panel loads. The rest of this
      // listener uses nothing of the popup, which is already going.
      CrossCallBack();
      if (auto* list = BuyProduct::SharedManager()) list->CrossCallback();
      if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(kCampaignMapPanel);
    });
}

void PanelProductDetail::OnDestroy() {
  // Covers a popup removed by something other than CrossCallBack, for example with its parent: the
  // holder was created without a parent and would stay in the scene.
  if (auto* holder = holder_.get()) engine::GameObject::Destroy(*holder);
  core::SceneInstance<PanelProductDetail>::Clear(*this);
}

void PanelProductDetail::LoadModel(int productId) {
  if (auto* old = animProduct.get()) engine::GameObject::Destroy(*old);
  // The holder is made once and reused, so filling the popup again swaps the model and leaves no
  // second holder behind.
  if (!holder_) holder_ = engine::GameObject::Create("ProductHolderForDetail").handle();
  auto* holder = holder_.get();
  if (!holder) return;
  if (engine::Camera* camera = engine::Camera::main())
    holder->transform().setPosition(
        camera->ScreenToWorldPoint({kModelScreenX, kModelScreenY, kModelDepth}));
  holder->transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  engine::GameObject& model =
      AnimPreFabsList::Ensure().GetAnimObject(productId, kYoung, false, &holder->transform());
  model.transform().SetParent(&holder->transform(), false);
  // With its local position zeroed, the model stands exactly at the holder's point in front of the
  // camera and takes the holder's scale of 2.5.
  model.transform().setLocalPosition({0, 0, 0});
  model.transform().setLocalEulerAngles({28, 150, 23});
  animProduct = model.handle();
}

void PanelProductDetail::InitializeProductDetail(
    const std::shared_ptr<DBProductInfo>& productInfo) {
  _productInfo = productInfo;
  // With null the labels keep their old contents, and the stored null makes BuyCallBack do
  // nothing.
  if (!productInfo) return;
  LoadModel(productInfo->productid);
  SetText(txtProductName, productInfo->product_name.value_or(""));
  const auto fighter = DBFighterInfo::Create(productInfo->productid);
  SetText(txtHealthAmount, std::to_string(fighter->health));
  SetText(txtAttackAmount, std::to_string(fighter->attack));
  SetText(txtDefenceAmount, std::to_string(fighter->defence));
  SetText(txtSpeedAmount, std::to_string(fighter->speed));
  SetText(txtPWR, "PWR: " + std::to_string(fighter->power));
  Show(btnPlay, false);
  // The price label and icon are children of btnBuy, so hiding the button hides them too and this
  // branch can return before the price is worked out.
  if (StoreRules::IsChestOnly(*productInfo)) {
    Show(btnBuy, false);
    Show(btnGoToChest, true);
    SetText(txtUnlockLevel, "");
    return;
  }
  Show(btnBuy, true);
  Show(btnGoToChest, false);
  SetText(txtUnlockLevel, "Level " + std::to_string(productInfo->level));
  const auto cost = StoreRules::ParsePrice(productInfo->buy_price.value_or(""));
  // A price that can't be parsed shows as coins with amount 0. Resource 3 gives the bucks button
  // and icon; another id falls to coins.
  const int resource = cost && cost->resourceId == kBucks ? kBucks : kCoins;
  if (auto* b = btnBuy.get())
    if (auto* image = b->gameObject().GetComponent<engine::Image>()) {
      image->setSprite(resource == kBucks ? buyBtnBucks : buyBtnCoin);
      image->setColor(resource == kBucks ? engine::Color::FromRGBA8(150, 230, 160)
                                         : engine::Color::FromRGBA8(255, 225, 100));
    }
  if (auto* image = imgResType.get())
    image->setSprite(ResourceUtility::ResourceImageGetter(
        ResourcesData::sharedManager().GetResourceInfo(resource)->resid));
  SetText(txtBuyPrice, StorePanel::GetStringFromValue(cost ? cost->amount : 0));
}

void PanelProductDetail::BuyCallBack() {
  if (!_productInfo || closing_) return;
  // On a shortfall the shared path opens the shortfall prompt and the popup stays; a purchase
  // closes the popup and the list through their hooks.
  ProductData::BuyProductFinal(_productInfo, false);
  // A successful purchase has closed the popup by now, so nothing here reads its fields after the
  // call.
  SoundManager::PlayShared(&SoundManager::ProductBuyButton);
}

void PanelProductDetail::CrossCallBack() {
  // The purchase hook and a button can both ask for the close; the flag lets the first one
  // through.
  if (closing_) return;
  closing_ = true;
  if (auto* model = animProduct.get()) engine::GameObject::Destroy(*model);
  if (auto* holder = holder_.get()) engine::GameObject::Destroy(*holder);
  engine::GameObject::Destroy(gameObject());
  // Frees the slot at once, so a popup opened next can register in its Awake without waiting for
  // this one's OnDestroy.
  core::SceneInstance<PanelProductDetail>::Clear(*this);
}
