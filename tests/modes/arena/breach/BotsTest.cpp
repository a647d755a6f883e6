// The round's bot sharks and its leaderboard: names, bites, kills and the ranking.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/BotSpawner.h"
#include "src/modes/arena/breach/LeaderBoardInGame.h"
#include "src/modes/arena/breach/Player.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/QF_BotHealthBar.h"
#include "src/modes/arena/breach/SharkMove.h"
#include "src/modes/arena/breach/screens/LeaderboardEntry.h"
#include "tests/modes/arena/breach/BreachRun.h"

namespace Reefgulp {
namespace {

using breachtest::BreachRun;

// Plays headless rounds with two bots and checks names, bites, ranking and movement through the
// bots' own components, the player's health and the leaderboard. StartRound must come first, since
// the helpers look everything up in the loaded scene. Touch then starts the game where a test
// needs play to run. Bite stages one contact by moving the player, so the bots' own steering
// doesn't decide whether they meet.
class BreachBots : public BreachRun {
 protected:
  // The pointers are borrowed from the spawner and belong to the current round; fetch them again
  // after another StartRound.
  std::vector<engine::GameObject*> Bots() {
    std::vector<engine::GameObject*> out;
    for (const auto& b : engine::GameObject::Find("BotSpawner")->GetComponent<BotSpawner>()->bots())
      out.push_back(b.get());
    return out;
  }
  BreachBuilder::Setup TwoBots() {
    BreachBuilder::Setup s = Quiet();
    s.botAmount = 2;
    // Long enough that the clock can't end the round during a test; the longest one swims for 20
    // s.
    s.gameDuration = 120;
    return s;
  }
  // The player's shark swims into the bot and out again.
  void Bite(engine::GameObject& bot) {
    Player().transform().setPosition(bot.transform().position());
    Step();
    // Moving 40 units off along z ends the contact, so the next Bite makes a new one instead of
    // continuing the old.
    Player().transform().setPosition(bot.transform().position() + engine::Vector3(0, 0, 40));
    Step();
    Advance(0.5f);  // past the hit flash
  }
};

TEST_F(BreachBots, EveryRoundHasTwoBotsOfDistinctNamesLongAfterTheListWouldRunDry) {
  std::set<std::string> seen;
  // 25 rounds of two bots draw 50 names from a list of 46.
  for (int round = 0; round < 25; ++round) {
    // StartRound starts a process only when none runs, so all 25 rounds share one and just reload
    // the scene.
    StartRound(TwoBots());
    const auto bots = Bots();
    ASSERT_EQ(bots.size(), 2u) << round;
    EXPECT_NE(bots[0]->name(), bots[1]->name());
    EXPECT_EQ(bots[0]->GetComponent<PlayerInfo>()->playerName, bots[0]->name());
    // Two bots plus the player.
    EXPECT_EQ(LeaderBoardInGame::Instance()->playersList.size(), 3u);
    seen.insert(bots[0]->name());
  }
  // Guards against the first bot getting the same name in every round.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(BreachBots, ABotDiesAtTheThirdBiteAndIsCountedOnce) {
  StartRound(TwoBots());
  Touch();
  engine::GameObject& bot = *Bots()[0];
  auto& bar = *bot.GetComponentInChildren<QF_BotHealthBar>(true);
  Reefgulp::Player& hp = *Player().health();
  Bite(bot);
  // A bite takes 35: 65 is left here, 30 after the second, and the third needs more than remains.
  EXPECT_FLOAT_EQ(bar.healthValue, 65);
  // The player starts with 4 hearts and loses one per exchange, so three bites leave 1 and the
  // shark outlives the bot.
  EXPECT_EQ(hp.currentHealth, 3);  // the bot bites back
  Bite(bot);
  EXPECT_FLOAT_EQ(bar.healthValue, 30);
  EXPECT_EQ(hp.killCount, 0);
  Bite(bot);
  EXPECT_TRUE(bot.GetComponent<SharkMove>()->isDied);
  EXPECT_EQ(hp.killCount, 1);
  EXPECT_EQ(hp.currentHealth, 1);
  EXPECT_EQ(engine::GameObject::Find("BreachCanvas/PlayerUI/KillFeed/killedTxt")
                ->GetComponent<engine::Text>()
                ->text(),
            bot.name());
  // Sinking, the dead bot neither bites nor dies again.
  Bite(bot);
  EXPECT_EQ(hp.killCount, 1);
  EXPECT_EQ(hp.currentHealth, 1);
  Advance(3.0f);
  EXPECT_FALSE(bot.activeSelf());  // gone 2.5 s after its roll
}

TEST_F(BreachBots, TheLeaderboardRanksByFishCount) {
  StartRound(TwoBots());
  Touch();
  auto bots = Bots();
  bots[0]->GetComponent<PlayerInfo>()->fishCount = 7;
  bots[1]->GetComponent<PlayerInfo>()->fishCount = 2;
  Feed(&BreachBuilder::MakeFish, 4);
  Advance(0.5f);
  // Rows run from the highest count down: 7 and 2 set on the bots, with the player's 4 eaten fish
  // between them.
  auto& rows = LeaderBoardInGame::Instance()->leaderboardEntries;
  auto text = [](const engine::Handle<engine::Text>& t) { return t.get()->text(); };
  EXPECT_EQ(text(rows[0].get()->txtPlayerName), bots[0]->name());
  EXPECT_EQ(text(rows[0].get()->txtPlayerScore), "x7");
  EXPECT_EQ(text(rows[1].get()->txtPlayerName), "Player");
  EXPECT_EQ(text(rows[1].get()->txtPlayerScore), "x4");
  EXPECT_EQ(text(rows[2].get()->txtPlayerScore), "x2");
  // The player's row is the highlighted one.
  EXPECT_EQ(rows[1].get()->background.get()->color(), rows[1].get()->selectedColor);
  EXPECT_EQ(rows[0].get()->background.get()->color(), rows[0].get()->defaultColor);
}

TEST_F(BreachBots, BotsSwimInsideTheSeaAndStopWhenTheRoundIsOver) {
  StartRound(TwoBots());
  Touch();
  Advance(20.0f);
  for (engine::GameObject* bot : Bots()) {
    const engine::Vector3 p = bot->transform().position();
    // The limits get one unit of slack on each side.
    EXPECT_LE(std::abs(p.z), SharkMove::kMaxZ + 1);
    EXPECT_GE(p.y, SharkMove::kMinY - 1);
    EXPECT_LE(p.y, SharkMove::kMaxY + 1);
  }
  Manager().GameOver(ResultType::Win);
  const engine::Vector3 at = Bots()[0]->transform().position();
  Advance(1.0f);
  // Exact equality: a stopped bot may not drift at all over these 30 frames.
  EXPECT_EQ(Bots()[0]->transform().position(), at);
}

}  // namespace
}  // namespace Reefgulp
