/*
 * Builds and runs one cell of the team list: it draws a creature's data, offers its level-up or
 * evolve and moves it in and out of the showcase's slots. Build wires the child handles, Start
 * attaches the listeners, and AssignProductValues fills the cell, again whenever the cell is given
 * another creature. A tap reads isSelected to choose between adding and removing, changes the
 * creature's fighter record and the showcase, and then sets the tick. Record and showcase are
 * shared with other screens, so the tick is worked out from them when the cell is filled.
 */
#include "src/village/team/ChooseFighterItem.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/alerts/AlertViewManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/rules/Elements.h"
#include "src/village/rules/LevelUpEvolve.h"

namespace {
constexpr int kMainTeam = 1;
constexpr int kStars = 5;
}  // namespace

ChooseFighterItem& ChooseFighterItem::Build(engine::Transform* parent, int index) {
  engine::GameObject& root =
      ShellUi::Rect("Cell" + std::to_string(index), parent, {0, 0}, {300, 360});
  auto& cell = root.AddComponent<ChooseFighterItem>();
  engine::Transform* inside = &root.transform();
  engine::Button& button =
      ShellUi::CaptionButton("selectFigtherButton", inside, {0, 0}, {300, 360}, "");
  cell.selectFigtherButton = button.handle<engine::Button>();
  cell.cellImage = button.gameObject().GetComponent<engine::Image>()->handle<engine::Image>();
  engine::GameObject& icon = ShellUi::Rect("productImage", inside, {0, 90}, {200, 130});
  cell.productImage = ShellUi::AddImage(icon, engine::Color::white()).handle<engine::Image>();
  // The pictures laid over the cell-wide button take no raycasts, so that a tap on them still
  // reaches the button.
  cell.productImage->setRaycastTarget(false);
  engine::GameObject& flag = ShellUi::Rect("elementImage", inside, {-110, 140}, {60, 60});
  cell.elementImage = ShellUi::AddImage(flag, engine::Color::white()).handle<engine::Image>();
  cell.elementImage->setRaycastTarget(false);
  cell.txtName =
      ShellUi::Label("txtName", inside, {0, 0}, {290, 46}, "", 30).handle<engine::Text>();
  cell.txtProductLevel =
      ShellUi::Label("txtProductLevel", inside, {0, -42}, {290, 46}, "", 28).handle<engine::Text>();
  engine::GameObject& stars = ShellUi::Rect("starsHolder", inside, {0, -85}, {250, 36});
  // Five stars 50 apart, centred on the holder: x runs -100, -50, 0, 50, 100. AssignProductValues
  // shows them by child order, so they have to be created from left to right.
  for (int i = 0; i < kStars; ++i) {
    engine::GameObject& star = ShellUi::Rect("Star" + std::to_string(i), &stars.transform(),
                                             {-100.0f + 50.0f * i, 0}, {36, 36});
    ShellUi::AddImage(star, engine::Color::FromRGBA8(250, 200, 40)).setRaycastTarget(false);
  }
  cell.starsHolder = stars.handle<engine::GameObject>();
  engine::GameObject& tick = ShellUi::Rect("selectedTick", inside, {110, 140}, {70, 70});
  ShellUi::AddImage(tick, engine::Color::FromRGBA8(60, 200, 80)).setRaycastTarget(false);
  ShellUi::Label("Text", &tick.transform(), {0, 0}, {70, 70}, "OK", 30);
  cell.selectedTick = tick.handle<engine::GameObject>();
  cell.btnLevelUp = ShellUi::CaptionButton("btnLevelUp", inside, {0, -140}, {250, 60}, "")
                        .handle<engine::Button>();
  return cell;
}

// The listeners are attached here and not in AssignProductValues, which runs at each refill and
// would stack them up. They read productData at the time of the tap, so they serve whichever
// creature the cell shows by then. UpdateSelection runs again for a cell that was filled before
// Start.
void ChooseFighterItem::Start() {
  if (auto* button = selectFigtherButton.get())
    button->onClick.AddListener([this] { OnClickFighterItem(); });
  if (auto* button = btnLevelUp.get()) button->onClick.AddListener([this] { LevelUpCallback(); });
  if (auto* alerts = AlertViewManager::sharedManager())
    alertListener_ = alerts->callBack.Subscribe(
        [this](int tag, int buttonIndex) { Aletviewcallback(tag, buttonIndex); });
  UpdateSelection();
}

void ChooseFighterItem::OnDestroy() {
  // The subscription captures this, so it has to end with the cell. An id of 0 stands for no
  // subscription, which makes a second call do nothing.
  if (auto* alerts = AlertViewManager::sharedManager())
    if (alertListener_ != 0) alerts->callBack.Unsubscribe(alertListener_);
  alertListener_ = 0;
}

void ChooseFighterItem::AssignProductValues(const std::shared_ptr<ProductData>& product) {
  productData = product;
  // The tick goes first: a recycled cell may still carry the one of its previous creature, and
  // both the return below and the one in UpdateSelection would leave it on.
  ApplySelection(false);
  if (!product || !product->productInfo) return;
  const auto& info = *product->productInfo;
  if (auto* text = txtProductLevel.get())
    text->setText("Level " + std::to_string(product->myProduct ? product->myProduct->my_level : 0) +
                  "  " + Elements::NameOfElement(info.elementid));
  if (auto* text = txtName.get()) text->setText(info.product_name.value_or(""));
  if (auto* image = productImage.get())
    image->setSprite(std::string(Constants::folderResourcesAnimalChooseTeamIcon) + "i" +
                     std::to_string(info.productid));
  if (auto* image = elementImage.get())
    image->setSprite(std::string(Constants::folderResourcesImagesElementFlag) + "element-flag-" +
                     std::to_string(info.elementid));
  if (auto* holder = starsHolder.get()) {
    // Star number i is on while i < info.star: with 3 stars, children 0, 1 and 2 are on, 3 and 4
    // off. Both states are set, since the creature shown before may have had another count.
    int i = 0;
    for (engine::Transform* star : holder->transform().children())
      star->gameObject().SetActive(i++ < info.star);
  }
  UpdateLevelUpButton();
  UpdateSelection();
}

// Asks the rule which step is open to the creature and what it costs, so caption and charge come
// from one place. At the top there is no price in the caption and the button stops taking taps.
void ChooseFighterItem::UpdateLevelUpButton() {
  auto* button = btnLevelUp.get();
  if (!button || !productData) return;
  const auto offer = LevelUpEvolve::OfferFor(*productData);
  const std::string price = std::to_string(LevelUpEvolve::OfferPrice(*productData));
  const std::string caption = offer == LevelUpEvolve::Offer::LevelUp  ? "Level Up " + price
                              : offer == LevelUpEvolve::Offer::Evolve ? "Evolve " + price
                                                                      : "Max Level";
  // The caption is a child named "Text" that the button was built with, so it is looked up by that
  // name.
  if (auto* label = button->gameObject().transform().Find("Text"))
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->setText(caption);
  button->setInteractable(offer != LevelUpEvolve::Offer::Max);
}

// Asks for the offer again at the tap instead of trusting the caption, then runs the matching
// rule. The result is read from done right after the call, so the rule has to report before it
// returns; report also refers to a local and must not be kept beyond this method.
void ChooseFighterItem::LevelUpCallback() {
  if (!productData) return;
  SoundManager::PlayShared(&SoundManager::TapButton);
  const auto offer = LevelUpEvolve::OfferFor(*productData);
  if (offer == LevelUpEvolve::Offer::Max) return;
  bool done = false;
  const auto report = [&done](bool success) { done = success; };
  if (offer == LevelUpEvolve::Offer::LevelUp)
    LevelUpEvolve::LevelUp(*productData, report);
  else
    LevelUpEvolve::Evolve(*productData, report);
  if (done) {
    // A full refill, because level, price, offer and stars may all differ after the step.
    AssignProductValues(productData);
    return;
  }
  // Not enough coins: the shop's shortfall prompt, by its panel id.
  if (auto* manager = UIManager::sharedManager())
    manager->LoadStorePanel(LevelUpEvolve::kShortfallPanel);
}

// Ticks the cell when the creature has a slot for the selected battle type (-1 means none) and the
// showcase holds at least one fighter. Without a showcase the tick goes off; without a fighter
// record nothing is touched.
void ChooseFighterItem::UpdateSelection() {
  if (!productData || !productData->myFighter) return;
  const auto* showcase = StartPanelProduct::Instance();
  const bool teamShown = showcase && !showcase->selectedFightersData.empty();
  const int battleType = AppDelegate::sharedManager().selectedBattleType;
  ApplySelection(productData->myFighter->GetFighterOrder(battleType) != -1 && teamShown);
}

// Flag and tick change together here, so that what the player sees is what the next tap acts on.
void ChooseFighterItem::ApplySelection(bool selection) {
  isSelected = selection;
  if (auto* tick = selectedTick.get()) tick->SetActive(selection);
}

void ChooseFighterItem::OnClickFighterItem() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (!productData || !productData->myFighter) return;
  auto* showcase = StartPanelProduct::Instance();
  if (!showcase) return;
  const int battleType = AppDelegate::sharedManager().selectedBattleType;
  // The slot is read before the record changes, because the showcase has to be told which one to
  // empty.
  int order = productData->myFighter->GetFighterOrder(battleType);
  if (isSelected) {
    if (order == -1) return;
    showcase->RemoveSelectedFighter(order);
    productData->myFighter->RemoveFighterFromTeam(kMainTeam);
    productData->myFighter->UpdateDatabase();
    ApplySelection(false);
    return;
  }
  // From here order means the slot to fill, no longer the creature's own; it stays -1 when the
  // search finds none free.
  order = -1;
  for (std::size_t i = 0; i < showcase->btnSelectedFighters.size(); ++i) {
    // A 0 in selected marks a free slot. A button without an entry there counts as taken, which
    // also keeps the index within range.
    if (i >= showcase->selected.size() || showcase->selected[i] != 0) continue;
    const auto* button = showcase->btnSelectedFighters[i].get();
    try {
      // The slot number is the button object's name, so "2" gives 2. Without a button, or with a
      // name stoi cannot read, the position counts from one: index 0 gives slot 1.
      order = button ? std::stoi(button->gameObject().name()) : static_cast<int>(i) + 1;
    } catch (const std::exception&) {
      order = static_cast<int>(i) + 1;
    }
    break;
  }
  // A number beyond the last slot ends the tap without a message; the alert is for a team with no
  // free slot.
  if (order > StartPanelProduct::MaxSlot) return;
  if (order == -1) {
    ShowFullTeamAlert();
    return;
  }
  productData->myFighter->AddFighterInTeam(battleType, order);
  productData->myFighter->UpdateDatabase();
  showcase->AddNewProduct(productData);
  ApplySelection(true);
}

// The tap changes nothing when the team is full: the player has to take a creature out first, and
// the message takes its limit from MaxSlot so that the two agree.
void ChooseFighterItem::ShowFullTeamAlert() {
  auto* alerts = AlertViewManager::sharedManager();
  if (!alerts) return;
  const std::string animal = AppDelegate::sharedManager().animalName;
  // The team holds as many creatures as the home shows.
  alerts->ShowAlert(kFullTeamAlertTag, "Desselect first",
                    "You can assign maximum " + std::to_string(StartPanelProduct::MaxSlot) + " " +
                        animal + " in team. To select this " + animal + " , deselect a selected " +
                        animal + " first.",
                    {"OK"});
}

// The alert event is shared, so the tag picks out this cell's own alert. The answer is only
// logged, as there is nothing to undo or confirm.
void ChooseFighterItem::Aletviewcallback(int tag, int buttonIndex) {
  if (tag == kFullTeamAlertTag && buttonIndex == 1)
    spdlog::info("Buttton Pressed :{}", buttonIndex);
}
