/*
 * Builds one market cell in code and ties it to a creature. Build creates the object switched off,
 * stores its parts in the component's handles and then activates it, so Awake finds the button to
 * listen to. The panel calls Init once its cells are listed, because Init may select the cell at
 * once. A tap and that first selection both end in Select, which hands the cell to the panel; the
 * panel answers through SetHighlighted.
 */
#include "src/village/market/MarketItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/market/PanelMarket.h"
#include "src/village/market/PlayerHelper.h"

namespace Fernhaven::Scripts::PanelMarket {

namespace {
const engine::Color kGrey{0.35f, 0.35f, 0.35f, 1};
const engine::Color kFrame = engine::Color::FromRGBA8(30, 60, 100);
const engine::Color kFrameSelected = engine::Color::FromRGBA8(225, 120, 30);
}  // namespace

MarketItem& MarketItem::Build(engine::Transform* parent, int index) {
  engine::GameObject& root =
      ShellUi::Rect("MarketItem" + std::to_string(index), parent, {0, 0}, {kSize, kSize});
  root.SetActive(false);  // wakes once its fields are set
  auto& item = root.AddComponent<MarketItem>();
  item.imageFrame = ShellUi::AddImage(root, kFrame).handle<engine::Image>();
  auto& button = root.AddComponent<engine::Button>();
  item.btnMarketItem = button.handle<engine::Button>();
  engine::GameObject& icon = ShellUi::Rect("Icon", &root.transform(), {0, 15}, {150, 150});
  auto& iconImage = ShellUi::AddImage(icon, engine::Color::white());
  // The icon, name and tag let raycasts through, so a tap on them still reaches the cell's button.
  iconImage.setRaycastTarget(false);
  item._imageIcon = iconImage.handle<engine::Image>();
  engine::Text& name = ShellUi::Label("txtName", &root.transform(), {0, -70}, {190, 50}, "", 26);
  name.setColor(engine::Color::white());
  name.setResizeTextForBestFit(true);
  name.setResizeTextMinSize(14);
  name.setResizeTextMaxSize(26);
  name.setRaycastTarget(false);
  item.txtName = name.handle<engine::Text>();
  engine::GameObject& tag = ShellUi::Rect("NewTag", &root.transform(), {-50, 75}, {90, 44});
  auto& tagImage = ShellUi::AddImage(tag, engine::Color::FromRGBA8(230, 60, 60));
  tagImage.setRaycastTarget(false);
  engine::Text& tagText = ShellUi::AddText(ShellUi::Fill("Text", &tag.transform()), "NEW", 28);
  tagText.setColor(engine::Color::white());
  tagText.setRaycastTarget(false);
  item._imageNewTag = tagImage.handle<engine::Image>();
  tag.SetActive(false);
  root.SetActive(true);
  return item;
}

bool MarketItem::ShowsNewTag(PlayerState state, int index) {
  // The index is the place in the market's order, where unlocked creatures come first. With two of
  // them, cells 0 and 1 carry the tag and cell 2 fails the state test.
  return state == PlayerState::Unlocked && index >= 0 && index < 3;
}

void MarketItem::Awake() {
  if (auto* button = btnMarketItem.get()) button->onClick.AddListener([this] { OnTap(); });
}

void MarketItem::Init(int index, const std::shared_ptr<DBProductInfo>& playerInfo,
                      PanelMarket& panel, bool isFromBuyProduct) {
  _index = index;
  _playerInfo = playerInfo;
  _panelMarket = panel.handle<PanelMarket>();
  // A cell without product info keeps its blank look, and Select ignores it.
  if (!playerInfo) return;
  const PlayerState state = PlayerHelper::GetPlayerState(playerInfo->productid);
  if (auto* icon = _imageIcon.get()) {
    icon->setSprite(std::string(Constants::folderResourcesAnimalIcon) + "i" +
                    std::to_string(playerInfo->productid));
    icon->setColor(state == PlayerState::Locked ? kGrey : engine::Color::white());
  }
  if (auto* tag = _imageNewTag.get()) tag->gameObject().SetActive(ShowsNewTag(state, index));
  if (auto* name = txtName.get()) name->setText(playerInfo->product_name.value_or(""));
  // A rebuild selects the creature stored as the selected player; the first opening takes the cell
  // at index 0.
  const bool selects =
      isFromBuyProduct ? playerInfo->productid == PlayerHelper::GetSelectedPlayerId() : index == 0;
  if (selects) Select();
}

void MarketItem::OnTap() {
  SoundManager::PlayShared(&SoundManager::tapMarketItemSFX);
  Select();
}

void MarketItem::Select() {
  // The handle gives null once the panel is gone, so a late tap does nothing.
  if (auto* panel = _panelMarket.get(); panel && _playerInfo) panel->SelectItem(*this);
}

void MarketItem::SetHighlighted(bool highlighted) {
  if (auto* frame = imageFrame.get()) frame->setColor(highlighted ? kFrameSelected : kFrame);
}

}  // namespace Fernhaven::Scripts::PanelMarket
