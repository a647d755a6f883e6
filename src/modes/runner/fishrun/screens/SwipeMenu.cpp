/*
 * Shows a row of cards, checks the selected one and lets the player buy or choose it. Open builds
 * the widgets, fills in first-time statuses and selects card 0; from then on the arrows go through
 * Select, which recolours the row and calls Refresh. Refresh evaluates the card, stores the result
 * for cards that are not bought, and sets the text and buttons. Buying charges the wallet and
 * refreshes again, and Start writes the chosen id to the preferences.
 */
#include "src/modes/runner/fishrun/screens/SwipeMenu.h"

#include <spdlog/spdlog.h>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

namespace {
using Req = HandCard::ERequirementType;
const engine::Color kCard = engine::Color::FromRGBA8(40, 90, 140);
const engine::Color kCentred = engine::Color::FromRGBA8(40, 170, 240);
}  // namespace

std::vector<HandCard> SwipeMenu::DefaultCards() {
  // Card 0 keeps the defaults, a coin card with price 0; SetUp is what opens it. Ids equal
  // positions, and since they form the preference keys, renumbering would detach the cards from
  // their stored statuses.
  std::vector<HandCard> cards(5);
  for (int i = 0; i < 5; ++i) cards[static_cast<std::size_t>(i)].handId = i;
  cards[1].requiredCash = 300;
  cards[2].requirementType = Req::Level;
  cards[2].requiredLevelNo = 5;
  cards[3].requirementType = Req::GamePlay;
  cards[3].requiredMatches = 10;
  cards[4].requirementType = Req::Time;
  cards[4].requiredTime = 30;
  return cards;
}

SwipeMenu& SwipeMenu::Open(engine::Transform* canvas) {
  engine::GameObject& root = ShellUi::Fill("SwipeMenu", canvas);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 30, 56, 255));
  auto& menu = root.AddComponent<SwipeMenu>();
  menu.handCards = DefaultCards();
  engine::Transform* r = &root.transform();
  ShellUi::Label("Title", r, {0, 820}, {900, 120}, "HAND CARDS", 80)
      .setColor(engine::Color::white());
  menu.levelNoText =
      ShellUi::Label("levelNoText", r, {0, 700}, {900, 80}, "", 52).handle<engine::Text>();
  menu.levelNoText->setColor(engine::Color::white());
  menu.scoreText =
      ShellUi::Label("scoreText", r, {0, 610}, {900, 80}, "", 52).handle<engine::Text>();
  menu.scoreText->setColor(engine::Color::FromRGBA8(255, 214, 70));
  for (std::size_t i = 0; i < menu.handCards.size(); ++i) {
    // Spreads five cards evenly around the middle, at x -420, -210, 0, 210 and 420. The 2 is the
    // middle index, so another number of cards needs another offset.
    engine::GameObject& card = ShellUi::Rect("Card" + std::to_string(i), r,
                                             {(static_cast<float>(i) - 2) * 210, 250}, {190, 280});
    ShellUi::AddImage(card, kCard);
    ShellUi::Label("Number", &card.transform(), {0, 0}, {190, 280}, std::to_string(i + 1), 90)
        .setColor(engine::Color::white());
    menu.cardViews.push_back(card.handle<engine::GameObject>());
  }
  // The reference to the menu is used just while the buttons are being built; the click handler
  // itself keeps a handle.
  auto arrow = [&menu, r](const char* name, float x, int step) {
    ShellUi::CaptionButton(name, r, {x, -60}, {200, 130}, step < 0 ? "<" : ">")
        .onClick.AddListener([h = menu.handle<SwipeMenu>(), step] {
          // No range check is needed here, because Select clamps the index.
          if (h) h->Select(h->selected + step);
        });
  };
  arrow("btnLeft", -300, -1);
  arrow("btnRight", 300, 1);
  menu.unlockInfoText =
      ShellUi::Label("unlockInfoText", r, {0, -230}, {1000, 90}, "", 44).handle<engine::Text>();
  menu.unlockInfoText->setColor(engine::Color::white());
  // The locked texts carry colour tags, which would show as plain characters without rich text.
  menu.unlockInfoText->setSupportRichText(true);
  engine::Button& action = ShellUi::CaptionButton("actionButton", r, {0, -400}, {500, 140}, "");
  action.onClick.AddListener([h = menu.handle<SwipeMenu>()] {
    if (h) h->BuyCard();
  });
  menu.actionButton = action.handle<engine::Button>();
  engine::Button& start = ShellUi::CaptionButton("startButton", r, {0, -580}, {500, 140}, "START");
  start.onClick.AddListener([h = menu.handle<SwipeMenu>()] {
    if (h) h->SelectHand();
  });
  menu.startButton = start.handle<engine::Button>();
  ShellUi::CaptionButton("btnCross", r, {420, 820}, {140, 120}, "X")
      .onClick.AddListener([obj = root.handle<engine::GameObject>()] {
        if (!obj) return;
        engine::GameObject::Destroy(*obj);
        // Opening the picker slid the side buttons out, so closing it slides them back in.
        if (UiManager* ui = UiManager::Instance()) ui->AnimateSideButtons();
      });
  // The stored level counts from 0 and the cards count from 1. A stored 4 becomes level 5, which
  // is just enough for the card that requires 5.
  menu._currentLevel = engine::PlayerPrefs::GetInt(StorageManager::kShownLevelKey, 0) + 1;
  menu.levelNoText->setText("Level - " + std::to_string(menu._currentLevel));
  // The statuses must be in place before the first Select, as its Refresh reads them; on a first
  // visit card 0 would otherwise show as locked.
  menu.SetUp();
  menu.Select(0);
  return menu;
}

void SwipeMenu::SetUp() {
  // Without this flag each opening would write the starting statuses again and lock the cards
  // already bought.
  if (engine::PlayerPrefs::GetInt(kSetupKey, 0) == 0) {
    spdlog::info("[runner] First Time");
    for (std::size_t i = 0; i < handCards.size(); ++i)
      engine::PlayerPrefs::SetInt(handCards[i].Key(), i == 0 ? 1 : 0);
  }
  engine::PlayerPrefs::SetInt(kSetupKey, 1);
}

void SwipeMenu::Select(int index) {
  // An empty list would give the clamp below an upper bound of -1, under its lower bound, which
  // std::clamp does not allow.
  if (handCards.empty()) return;
  // The row does not wrap: pressing right on card 4 asks for 5 and stays on 4.
  selected = std::clamp(index, 0, static_cast<int>(handCards.size()) - 1);
  // The selection shows by colour alone; the cards keep their places.
  for (std::size_t i = 0; i < cardViews.size(); ++i)
    if (cardViews[i])
      if (auto* image = cardViews[i]->GetComponent<engine::Image>())
        image->setColor(static_cast<int>(i) == selected ? kCentred : kCard);
  Refresh();
}

void SwipeMenu::SetButton(engine::Button* button, bool enabled) {
  if (!button) return;
  button->setInteractable(enabled);
  if (auto* image = button->gameObject().GetComponent<engine::Image>())
    image->setAlpha(enabled ? 1 : 0.5f);
}

// Brings the widgets in line with the selected card and the stored values. It indexes the list
// directly, so the list must not be empty and the selection must be in range, which Select
// ensures.
void SwipeMenu::Refresh() {
  const HandCard& card = handCards[static_cast<std::size_t>(selected)];
  if (scoreText) scoreText->setText("Coins " + std::to_string(StorageManager::GetTotalCoin()));
  const HandCard::Check check =
      card.Evaluate(engine::PlayerPrefs::GetFloat("TotalTime", 0),
                    engine::PlayerPrefs::GetInt("GameOpenCount", 0), _currentLevel);
  // Storing the result here lets SelectHand rely on the status alone. A coin card's result was
  // read from that status in the first place, so it has nothing new to store.
  if (card.requirementType != HandCard::ERequirementType::Cash)
    card.SetStatus(check.unlocked ? 1 : 0);
  if (unlockInfoText) {
    unlockInfoText->setText(check.unlockInfo);
    unlockInfoText->gameObject().SetActive(!check.unlocked && !check.unlockInfo.empty());
  }
  // The buy button is for locked coin cards only; the other kinds open through play and show their
  // text instead.
  const bool showBuy = card.requirementType == HandCard::ERequirementType::Cash && !check.unlocked;
  if (actionButton) {
    actionButton->gameObject().SetActive(showBuy);
    if (engine::Transform* label = actionButton->transform().Find("Text"))
      if (auto* text = label->gameObject().GetComponent<engine::Text>())
        text->setText("+" + std::to_string(card.requiredCash));
    // A wallet that holds exactly the price is enough.
    SetButton(actionButton.get(), StorageManager::GetTotalCoin() >= card.requiredCash);
  }
  SetButton(startButton.get(), check.unlocked);
}

bool SwipeMenu::BuyCard() {
  const HandCard& card = handCards[static_cast<std::size_t>(selected)];
  if (card.requirementType != HandCard::ERequirementType::Cash || card.cardStatus() == 1)
    return false;
  // The wallet is checked and charged in one write with the unlock, whatever the button showed.
  const bool bought = StorageManager::Spend(card.requiredCash, [&card] { card.SetStatus(1); });
  // Runs after a refusal too, so the coin text and the buttons show the wallet as it is now.
  Refresh();
  return bought;
}

void SwipeMenu::SelectHand() {
  const HandCard& card = handCards[static_cast<std::size_t>(selected)];
  // Checks the stored status again, so the choice does not depend on the button having been
  // disabled in time.
  if (card.cardStatus() != 1) return;
  engine::PlayerPrefs::SetInt(kSelectedKey, card.handId);
}

}  // namespace Quakestride
