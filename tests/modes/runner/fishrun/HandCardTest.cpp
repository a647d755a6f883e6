// The hand-card picker: first-time statuses, the requirement table, and a coin card bought once
// from the runner wallet.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/screens/SwipeMenu.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

using Req = HandCard::ERequirementType;

// Meeting a threshold exactly unlocks the card: level 5 of 5, 10 games of 10 and 30 minutes of 30
// all pass.
TEST_F(RunnerRun, HandCardRequirementsFollowTheirTable) {
  struct Case {
    Req type;
    float time;
    int games;
    int level;
    bool unlocked;
    // For games and time the first number is what remains, not what is done: 7 games of 10 give
    // 3/10, and 12.5 minutes of 30 give 17.5/30. An unlocked card has an empty text.
    const char* text;
  } cases[] = {
      {Req::Level, 0, 0, 4, false, "Unlock after reaching level <color=red>5</color>"},
      {Req::Level, 0, 0, 5, true, ""},
      {Req::GamePlay, 0, 7, 1, false, "Play the game <color=red>3/10</color> times"},
      {Req::GamePlay, 0, 10, 1, true, ""},
      {Req::Time, 12.5f, 0, 1, false, "Play game for <color=red>17.5/30</color> min Time"},
      {Req::Time, 30, 0, 1, true, ""},
  };
  for (const Case& c : cases) {
    HandCard card;
    // All three thresholds are set on every card, so the type alone decides which one counts: the
    // level 5 case unlocks with no games and no time played.
    card.requirementType = c.type;
    card.requiredLevelNo = 5;
    card.requiredMatches = 10;
    card.requiredTime = 30;
    const HandCard::Check check = card.Evaluate(c.time, c.games, c.level);
    EXPECT_EQ(check.unlocked, c.unlocked) << c.text;
    EXPECT_EQ(check.unlockInfo, c.text);
  }
}

TEST_F(RunnerRun, TheFirstCardStartsUnlockedAndACoinCardIsBoughtOnce) {
  StorageManager::SaveTotalCoin(299);
  LoadRunner();
  int told = 0;
  RunnerContext::Current().onCoinAdded.Add([&] { ++told; });
  ASSERT_TRUE(game().Tap("SideButtons/btnCreature")) << game().lastError();
  SwipeMenu& menu = *engine::GameObject::Find("SwipeMenu")->GetComponent<SwipeMenu>();
  // The default of -1 tells a stored 0 (locked) from a status that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HandCard0", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HandCard1", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SwipeMenu::kSetupKey, 0), 1);
  menu.Select(1);  // 300 coins
  EXPECT_FALSE(menu.actionButton->interactable()) << "299 is too few";
  EXPECT_FALSE(menu.BuyCard()) << "and a call past the button is refused too";
  EXPECT_EQ(StorageManager::GetTotalCoin(), 299);
  StorageManager::SaveTotalCoin(300);
  // The total was changed directly in storage, so the menu is refreshed before its button is read.
  menu.Refresh();
  EXPECT_TRUE(menu.actionButton->interactable());
  EXPECT_TRUE(menu.BuyCard());
  EXPECT_FALSE(menu.BuyCard());
  EXPECT_EQ(StorageManager::GetTotalCoin(), 0);
  // Only the purchase raises the coin event; the two refused calls and the direct saves do not.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HandCard1", 0), 1);
  menu.SelectHand();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SwipeMenu::kSelectedKey, -1), 1);
  // A locked card cannot be chosen.
  menu.Select(2);
  menu.SelectHand();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SwipeMenu::kSelectedKey, -1), 1);
  // A second opening keeps the stored statuses.
  ASSERT_TRUE(game().Tap("SwipeMenu/btnCross")) << game().lastError();
  ASSERT_TRUE(game().Tap("SideButtons/btnCreature")) << game().lastError();
  // The first opening wrote 0 for this card, so repeating that setup would lose the purchase and
  // fail here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HandCard1", 0), 1);
}

}  // namespace
}  // namespace Quakestride::runnertest
