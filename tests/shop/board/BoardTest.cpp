/*
 * Checks the chest board from the inside out: the model's deal and creature draw, then the stored
 * key count, then the panel that joins them. Opening the panel deals a model; a tap spends a key,
 * takes the next payout from that model and credits it at once, while the animation runs on over
 * later frames. The panel tests therefore compare coins and keys before stepping, and step before
 * expecting buttons or badges to change. Keys live in the preferences, so they outlast the board
 * and the run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/products/ProductData.h"
#include "src/shop/board/BoardModel.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/board/PanelClaimProduct.h"
#include "src/shop/board/PgBoardLoader.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

using rewardtest::RewardRun;

// Takes the coins, the second number of each table row, in table order. The deal is a shuffle of
// these, so callers sort both before comparing.
std::vector<int> CoinColumn() {
  std::vector<int> coins;
  for (const auto& row : BoardModel::puzzleGameItemsArray()) coins.push_back(row[1]);
  return coins;
}

// The deal is ordered by opening, not by chest. With first = 4, chest 4 pays dealt[0], chest 0
// pays dealt[1], chest 3 pays dealt[4] and chest 5 pays dealt[5]. Product 0 means no creature is
// on offer, so all nine openings pay from the coin table.
TEST(BoardModel, TheFirstChestOpenedPaysTheFirstRowOfTheDealWhateverChestItIs) {
  for (const int first : {0, 4, 8}) {
    SCOPED_TRACE(first);
    engine::Random random(99);
    BoardModel model;
    model.InitializeAgain(random, 0);
    std::vector<int> dealt(model.deal().begin(), model.deal().end());
    // Sorting works on a copy, because dealt must keep its order for the comparison with paid
    // below.
    std::vector<int> sorted = dealt, column = CoinColumn();
    std::sort(sorted.begin(), sorted.end());
    std::sort(column.begin(), column.end());
    EXPECT_EQ(sorted, column);  // a shuffle of the table's coins
    std::vector<int> paid;
    const auto opening = model.OpenChest(first);
    ASSERT_TRUE(opening);
    paid.push_back(opening->coins);
    EXPECT_FALSE(model.OpenChest(first)) << "an opened chest pays nothing more";
    for (int p = 0; p < BoardModel::kChests; ++p)
      if (p != first) paid.push_back(model.OpenChest(p)->coins);
    EXPECT_EQ(paid, dealt);
    EXPECT_TRUE(model.Finished());
    // kChests is one past the last chest index, and an index out of range gives no opening.
    EXPECT_FALSE(model.OpenChest(BoardModel::kChests));
  }
}

// The creature belongs to an opening number, counted from 1, and replaces that opening's coins.
// Chests are opened from 8 down to 0 here, so a draw of 7 puts the creature in chest 2.
TEST(BoardModel, TheCreatureComesOnTheDrawnOpeningOnly) {
  std::vector<int> ordinals;
  for (std::uint64_t seed = 1; seed < 40; ++seed) {
    engine::Random random(seed);
    BoardModel model;
    model.InitializeAgain(random, 2817);
    ASSERT_GE(model.maxRewardInCount(), 7);
    ASSERT_LE(model.maxRewardInCount(), 9);
    ordinals.push_back(model.maxRewardInCount());
    for (int p = 8; p >= 0; --p) {
      const auto opening = model.OpenChest(p);
      const bool creatureHere = opening->ordinal == model.maxRewardInCount();
      EXPECT_EQ(opening->productId, creatureHere ? 2817 : 0);
      EXPECT_EQ(opening->coins == 0, creatureHere);
    }
  }
  // Each of the three possible draws must turn up among the 39 seeds, which a draw stuck on one
  // value would fail.
  for (const int n : {7, 8, 9})
    EXPECT_NE(std::find(ordinals.begin(), ordinals.end(), n), ordinals.end()) << n;
}

// Index p sits in column p % 3 and row p / 3, with chest 4 at the origin. For a height of 100 the
// steps are 120 across and 115 down, so chest 8 lies at (120, -115).
TEST(BoardModel, ChestsSitOnAThreeByThreeGrid) {
  const float h = 100;
  EXPECT_EQ(BoardModel::ChestPosition(0, h).x, -120);
  EXPECT_EQ(BoardModel::ChestPosition(0, h).y, 115);
  EXPECT_EQ(BoardModel::ChestPosition(4, h).x, 0);
  EXPECT_EQ(BoardModel::ChestPosition(4, h).y, 0);
  EXPECT_EQ(BoardModel::ChestPosition(8, h).x, 120);
  EXPECT_EQ(BoardModel::ChestPosition(8, h).y, -115);
}

class BoardKeys : public RewardRun {};

// Writes are clamped to 0 to 3, and the listeners hear of each write through PGBoard, even one at
// the cap that changes nothing. The two sets and three adds make five updates.
TEST_F(BoardKeys, ANewPlayerHasTwoKeysAndNeverMoreThanThree) {
  int updates = 0;
  PGBoard::OnUpdateKey().push_back([&updates] { ++updates; });
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 2);
  PGBoard::addUnlockedKeysAmount(1);  // a pick-up
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  EXPECT_TRUE(PGBoard::isUnlockedKeysFulled());
  PGBoard::addUnlockedKeysAmount(1);  // a second pick-up stays at the cap
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  PGBoard::setUnlockedKeysAmount(1);
  PGBoard::addUnlockedKeysAmount(PGBoard::kAdKeys);  // a watched video at 1 key
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  PGBoard::setUnlockedKeysAmount(-4);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 0);
  EXPECT_EQ(updates, 5);
  // Writing the preference directly bypasses the setter's clamp, so the getter has to clamp as
  // well.
  engine::PlayerPrefs::SetInt(PGBoard::kKeysPref, 99);  // a damaged value reads within the cap
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
}

class BoardPanel : public RewardRun {
 protected:
  // Opens the board through its loader and steps once before handing it out. The reference is good
  // until the board's object is destroyed.
  PGBoard& Open() {
    engine::GameObject* root = PgBoardLoader::Instance().OpenPgBoard(canvas_);
    Step();
    return *root->GetComponent<PGBoard>();
  }
};

// Starting from two keys, chest 5 pays deal()[0] and takes a key before any frame passes. Further
// taps are ignored while it opens, and tapping it again afterwards costs no key.
TEST_F(BoardPanel, AChestIsPaidAtTheTapWithItsKeyAndOnlyOnce) {
  int opens = 0, closes = 0;
  PGBoard::onOpenClose().push_back([&](bool open) { ++(open ? opens : closes); });
  const int before = Coins();
  PGBoard& board = Open();
  EXPECT_EQ(opens, 1);
  const int first = board.model().deal()[0];
  board.OnClickedItemBtnClicked(5);
  EXPECT_EQ(Coins(), before + first);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 1);
  EXPECT_FALSE(board.crossBtn->gameObject().activeSelf()) << "no close while a chest opens";
  board.OnClickedItemBtnClicked(5);
  board.OnClickedItemBtnClicked(2);  // ignored while the first chest opens
  EXPECT_EQ(Coins(), before + first);
  Step(90);
  EXPECT_TRUE(board.crossBtn->gameObject().activeSelf());
  board.OnClickedItemBtnClicked(5);  // opened already
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 1);
  // The second payout goes to the second chest opened, here chest 0.
  const int second = board.model().deal()[1];
  board.OnClickedItemBtnClicked(0);
  engine::GameObject::Destroy(board.gameObject());  // gone mid-opening: nothing lost, nothing more
  Step(60);
  EXPECT_EQ(Coins(), before + first + second);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 0);
  EXPECT_EQ(closes, 1);
  PGBoard::addUnlockedKeysAmount(1);  // a key write after the board has gone reaches no board
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 1);
}

// The child process kills itself in mid-opening, and the parent then starts a run on what was
// saved. SIGKILL allows no destructor or exit handler to run, so coins and keys count only if they
// were stored before the kill.
TEST_F(BoardPanel, AKilledOpeningIsPaidOnceOrNotAtAll) {
  const int before = Coins();
  // Read from the parent's board, this amount is compared with what the child is paid, so both
  // runs have to deal the same first row.
  const int firstRow = Open().model().deal()[0];
  // The parent's run ends before the fork, so that the child begins one of its own.
  engine::Process::End();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    StartRun();
    PGBoard& board = Open();
    board.OnClickedItemBtnClicked(3);
    Step(2);  // the key in the air
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Proves that the child died by a signal; falling through to _exit would fail here.
  ASSERT_TRUE(WIFSIGNALED(status));
  StartRun();
  const int paid = Coins() - before;
  const int keys = PGBoard::getUnlockedKeysAmount();
  // Either the coins came and the key went, 2 to 1, or no coins came and at least one key is left.
  // Coins paid with both keys still there would be a free chest.
  EXPECT_TRUE((paid == firstRow && keys == 1) || (paid == 0 && keys >= 1)) << paid << " " << keys;
  // Another start must not pay the interrupted opening again.
  Restart();
  EXPECT_EQ(Coins() - before, paid);
}

// Opens chests up to the drawn opening, so the last one tapped holds the creature. It is owned
// before the pop-up's button is pressed; the press just dismisses the pop-up.
TEST_F(BoardPanel, TheCreatureChestShowsTheClaimPopUpOfACreatureAlreadyOwned) {
  PGBoard& board = Open();
  ASSERT_NE(board.model().rewardedProductId(), 0);
  const int creature = board.model().rewardedProductId();
  int opened = 0;
  for (int p = 0; p < BoardModel::kChests && opened < board.model().maxRewardInCount(); ++p) {
    // Reaching the creature takes seven to nine keys, more than the cap of three, so the keys are
    // refilled before each tap.
    PGBoard::setUnlockedKeysAmount(3);
    board.OnClickedItemBtnClicked(p);
    ++opened;
    // The opening must finish first, or the next tap would be ignored and the count in opened
    // would be wrong.
    Step(100);
  }
  EXPECT_TRUE(ProductData::IsMyProduct(creature));
  // The creature chest shows the creature's icon and no amount.
  int shown = 0;
  for (const auto& item : board.items)
    if (item->coinImage->sprite() == PGBoard::GetRewardedProductIcon(creature)) {
      ++shown;
      EXPECT_FALSE(item->lblAMount->gameObject().activeSelf());
    }
  EXPECT_EQ(shown, 1);
  auto* popUp = engine::GameObject::Find("Canvas/PanelPGBoard/PanelClaimProduct");
  ASSERT_NE(popUp, nullptr);
  popUp->GetComponent<PanelClaimProduct>()->btnClaim->Press();
  Step();
  EXPECT_EQ(engine::GameObject::Find("Canvas/PanelPGBoard/PanelClaimProduct"), nullptr);
}

// The last key spent: the key holder and the tap hint go, the video button and a video badge on
// every closed chest come; a watched video brings the keys back. The best reward is the table's
// top coins while no creature is on offer.
TEST_F(BoardPanel, TheKeysShowTheTapHintOrTheVideoWithItsBadges) {
  // With a single key, one tap is enough to reach the state without keys.
  PGBoard::setUnlockedKeysAmount(1);
  PGBoard& board = Open();
  EXPECT_EQ(board.lblReward->text(), "180");
  EXPECT_TRUE(board.KeyHolder->activeSelf());
  EXPECT_TRUE(board.tapToOpen->activeSelf());
  EXPECT_FALSE(board.adWatchBtn->gameObject().activeSelf());
  EXPECT_FALSE(board.items[3]->imgAdIcon->gameObject().activeSelf());
  board.OnClickedItemBtnClicked(4);
  Step(90);
  EXPECT_FALSE(board.KeyHolder->activeSelf());
  EXPECT_FALSE(board.tapToOpen->activeSelf());
  EXPECT_TRUE(board.adWatchBtn->gameObject().activeSelf());
  for (int p = 0; p < BoardModel::kChests; ++p)
    EXPECT_EQ(board.items[p]->imgAdIcon->gameObject().activeSelf(), p != 4) << p;
  EXPECT_TRUE(board.items[4]->lblAMount->gameObject().activeSelf());
  // No step follows, so the open panel has to refresh within the key write itself.
  PGBoard::addUnlockedKeysAmount(PGBoard::kAdKeys);  // what a watched video adds
  EXPECT_TRUE(board.KeyHolder->activeSelf());
  EXPECT_FALSE(board.adWatchBtn->gameObject().activeSelf());
  EXPECT_FALSE(board.items[0]->imgAdIcon->gameObject().activeSelf());
}

// Buying all creatures before the board opens leaves none to offer: the product id is 0, and the
// coin icon and amount take the place of the rendered creature.
TEST_F(BoardPanel, WithEveryCreatureOwnedTheBestRewardIsTheTopCoins) {
  const auto notOwned = ProductData::GetAllNotBuyProduct();  // a copy: buying shortens it
  for (const auto& info : notOwned) ASSERT_TRUE(ProductData::BuyProductFinal(info, true));
  PGBoard& board = Open();
  EXPECT_EQ(board.model().rewardedProductId(), 0);
  EXPECT_TRUE(board.bestRewardIcon->activeSelf());
  EXPECT_TRUE(board.bestRewardAmount->activeSelf());
  EXPECT_FALSE(board.bestRewardRenderTex->activeSelf());
}

}  // namespace
