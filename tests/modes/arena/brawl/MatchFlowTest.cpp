/*
 * Follows whole matches from start to result: the round clock, the reports sent, map and bonus
 * progress, the bots' spawning and wandering, the crown, the effect pool and the prey's fright.
 * StartArena builds the scene and normally starts the match as well; with false as its fourth
 * argument it leaves the match waiting, so a test can set preferences or positions first. Progress
 * is kept in PlayerPrefs, which carries over when a test ends the process and starts another
 * arena. Ending a match sets the result at once, while the panel hears of it later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/BrawlLauncher.h"
#include "src/modes/arena/brawl/FXObjectPooler.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/NPC.h"
#include "src/modes/arena/brawl/PointGenerator.h"
#include "src/modes/arena/brawl/RoundTimer.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

// Nobody is killed by the clock: the player simply lasts, and that is reported as a win.
TEST_F(ArenaRun, TheRoundEndsAtTheDefaultThirtySecondsAsAWinWithItsReports) {
  ArenaSetup setup = Empty();
  setup.botCount = 4;
  StartArena(setup, 20);  // too strong for any bot to kill
  ASSERT_TRUE(Manager().isGameStarted);
  EXPECT_EQ(telemetry->Count("send_unpaid_user_battle_status"), 1);
  EXPECT_EQ(telemetry->Count("BattleStart_1"), 1);
  EXPECT_EQ(Manager().roundTimer->totalTime, 29);  // the first step runs at once
  // 29.8 s is just short of the 30 s round; 0.3 s more makes 30.1 s and ends it.
  Advance(29.8f);
  EXPECT_FALSE(Manager().isGameOver);
  Advance(0.3f);
  ASSERT_TRUE(Manager().isGameOver);
  const BrawlResult& r = Manager().result();
  EXPECT_EQ(r.resultType, ResultType::TimeOver);
  EXPECT_EQ(r.panelType, 0);
  // Starts at 1 for the player. Killed bots are left out of the ranking, so its size has to match
  // the survivors.
  int alive = 1;
  for (PlayerController* b : Manager().botManager->Bots()) alive += b->isKilled ? 0 : 1;
  EXPECT_EQ(r.ranking.size(), static_cast<std::size_t>(alive));
  // Highest score first; creatures with equal scores may stand in either order.
  EXPECT_TRUE(std::is_sorted(r.ranking.begin(), r.ranking.end(),
                             [](const auto& a, const auto& b) { return a.score > b.score; }));
  // Sent once at the start and once at the end.
  EXPECT_EQ(telemetry->Count("send_unpaid_user_battle_status"), 2);
  EXPECT_EQ(telemetry->Count("BattleWin_1"), 1);
  // The second argument is the value read when nothing is stored, so a first game counts from 1 to
  // 2.
  EXPECT_EQ(PlayerPrefs::GetInt("TotalGameCount", 1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalGameCountBrawl", 1), 2);
  // The match is over but the panel has not been told yet; it gets its 0 within the next 1.6 s.
  EXPECT_TRUE(panel->gameOvers.empty());
  Advance(1.6f);
  EXPECT_EQ(panel->gameOvers, std::vector<int>{0});
  const Vector3 p = PlayerPos();
  Advance(1.0f);
  EXPECT_EQ(PlayerPos(), p);  // nothing moves once the match is over
}

TEST_F(ArenaRun, TheRoundTimeComesFromTheRemoteValueAsItIs) {
  // Has to be set before StartArena, since the round reads its time when it starts.
  remote->numbers["GamePlayTime"] = 12;
  StartArena(Empty());
  Advance(12.1f);
  EXPECT_TRUE(Manager().isGameOver);
  // Ends the first arena so that the next StartArena builds a new one with the changed round time.
  engine::Process::End();

  // A round time of 0 is not replaced: the round times out on its first step.
  remote->numbers["GamePlayTime"] = 0;
  StartArena(Empty());
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_EQ(Manager().result().resultType, ResultType::TimeOver);
}

// Only the first GameOver counts. The later TimeOver call changes neither the result nor the
// reports, and the panel opens once.
TEST_F(ArenaRun, TheMatchEndsOnceAtThePlayersDeathAndTheClockStops) {
  StartArena(Empty());
  // The report's name ends in the game count stored at the moment the match ends, hence
  // Battleloose_15 below.
  PlayerPrefs::SetInt("TotalGameCount", 15);
  Manager().GameOver(ResultType::KilledInAction);
  Manager().GameOver(ResultType::TimeOver);
  EXPECT_EQ(Manager().result().resultType, ResultType::KilledInAction);
  EXPECT_FALSE(Manager().roundTimer->running);
  EXPECT_EQ(telemetry->Count("Battleloose_15"), 1);
  EXPECT_EQ(telemetry->Count("BattleWin_"), 0);
  // Longer than a full round, so a clock still running would have shown a second game over.
  Advance(31.0f);
  EXPECT_EQ(panel->gameOvers, std::vector<int>{2});
}

// Game 15 still reports its activity, as the test above shows; at 16 the start and win reports
// stop, while the battle status is still sent at both ends.
TEST_F(ArenaRun, SixteenGamesSendNoActivity) {
  StartArena(Empty(), 3, 11, false);
  PlayerPrefs::SetInt("TotalGameCount", 16);
  ASSERT_TRUE(BrawlLauncher::StartBrawl(0, false));
  Manager().GameOver(ResultType::TimeOver);
  EXPECT_EQ(telemetry->Count("BattleStart_"), 0);
  EXPECT_EQ(telemetry->Count("BattleWin_"), 0);
  EXPECT_EQ(telemetry->Count("send_unpaid_user_battle_status"), 2);
}

// A full round with bots, prey, boats and zones, played by a script.
struct Outcome {
  // Name and score of each ranked creature, in ranking order.
  std::vector<std::pair<std::string, int>> board;
  int eaten = 0;
  Vector3 player;
  bool over = false;
  // Compares all the members, so a field added later joins the comparison without further work.
  bool operator==(const Outcome&) const = default;
};

// Plays one round per call with fixed input, so two calls with the same seed can be compared.
class ScriptedRound : public ArenaRun {
 public:
  // Copies the result into plain values before the process ends, because the manager and the
  // player must not be touched afterwards. Ending it here also gives the next call a fresh arena.
  Outcome Play(std::uint64_t seed) {
    StartArena(ArenaSetup{}, 3, seed);
    auto& in = In();
    // Input depends on the step number alone: in every 90 steps the pointer goes down at 0, drags
    // at 10 and lifts at 40.
    for (int i = 0; i < 30 * 31; ++i) {
      if (i % 90 == 0) in.InjectPointerDown(0, {540, 960});
      if (i % 90 == 10) in.InjectPointerMove(0, {540.0f + (i % 180 ? 300.0f : -300.0f), 1200});
      if (i % 90 == 40) in.InjectPointerUp(0);
      Step();
    }
    Outcome o;
    for (const auto& e : Manager().result().ranking) o.board.push_back({e.name, e.score});
    if (PlayerController* p = Manager().player()) {
      o.eaten = p->scoreForFishVersion;
      o.player = p->transform().position();
    }
    o.over = Manager().isGameOver;
    engine::Process::End();
    return o;
  }
};

TEST_F(ScriptedRound, TheSameSeedAndScriptGiveTheSameOutcome) {
  const Outcome a = Play(5);
  const Outcome b = Play(5);
  EXPECT_TRUE(a.over);
  EXPECT_FALSE(a.board.empty());
  EXPECT_EQ(a, b);
  // Guards against a hollow match: two rounds in which nobody ate or scored would be equal too.
  EXPECT_GT(a.eaten + (a.board.empty() ? 0 : a.board.front().second), 0);
}

TEST_F(ArenaRun, TheLargestBotCountSpawnsDistinctBotsThatStayInside) {
  ArenaSetup setup;
  setup.botCount = 30;  // more than there are names: clamped, never a hang
  StartArena(setup, 30);
  const auto bots = Manager().botManager->Bots();
  ASSERT_EQ(bots.size(), 21u);
  std::set<std::string> names;
  // Each bot must also have its own model, so 21 bots need 21 different product ids.
  std::set<int> models;
  for (PlayerController* b : bots) {
    names.insert(b->PlayerName);
    models.insert(b->productID);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_GE(b->level, 1);
  }
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(models.size(), 21u);
  float worst = 0;
  for (int i = 0; i < 30 * 29; ++i) {
    Step();
    // Asked for again after each step, so the check follows the bots the manager holds now.
    for (PlayerController* b : Manager().botManager->Bots()) {
      const Vector3 p = b->transform().position();
      // Keeps the largest distance from the centre on either axis, over all bots and steps; one
      // number then tells whether a bot ever left the arena.
      worst = std::max({worst, std::abs(p.x), std::abs(p.z)});
    }
  }
  EXPECT_LE(worst, 100.5f);
}

// A bot aims at a wander point (x, y, 0) and swims along the unit vector's x and y as world x and
// z, at half its 25.5 u/s: a bot at (30, 0, 40) aiming at the arena's centre swims along x only.
TEST_F(ArenaRun, ABotWandersAlongTheXAndYOfItsAimAtTheWanderPoint) {
  ArenaSetup setup = Empty();
  setup.botCount = 1;
  // The match is held back so that the bot's place and the wander radius are set before it picks
  // its first aim.
  StartArena(setup, 3, 11, false);
  ASSERT_EQ(Manager().botManager->Bots().size(), 1u);
  PlayerController& bot = *Manager().botManager->Bots()[0];
  bot.transform().setPosition({30, 0, 40});
  // With both radii at 0 the wander point can only be the centre.
  PointGenerator::Instance()->MinRadius = PointGenerator::Instance()->MaxRadius = 0;
  Manager().StartGame();
  Step();
  // With the bot at height 0 this is (-30, 0, -40) / 50 = (-0.6, 0, -0.8). Its y is 0, so there is
  // no movement along world z, although the aim's z is -0.8.
  const Vector3 aim =
      (Vector3{0, 0, 0} - Vector3{30, bot.transform().position().y, 40}).normalized();
  EXPECT_NEAR(bot.moveDirection.x, aim.x, 1e-4f);
  EXPECT_NEAR(bot.moveDirection.y, aim.y, 1e-4f);
  EXPECT_NEAR(bot.moveDirection.z, aim.z, 1e-4f);
  const Vector3 before = bot.transform().position();
  Step();
  const Vector3 moved = bot.transform().position() - before;
  // 0.34 * 75 = 25.5 units per second, halved to 12.75, times the length of one frame.
  const float perFrame = 0.5f * 0.34f * 75.0f * arenatest::kFrame;
  EXPECT_NEAR(moved.x, aim.x * perFrame, 1e-4f);
  // World z follows the aim's y, not its z.
  EXPECT_NEAR(moved.z, aim.y * perFrame, 1e-4f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
}

// The bots start away from the player's creature and off the line it swims on without input.
TEST_F(ArenaRun, TheBotsStartAwayFromThePlayerAndOffItsPath) {
  ArenaSetup setup = Empty();
  setup.botCount = 4;
  StartArena(setup);
  const Vector3 player = PlayerPos();
  for (PlayerController* b : Manager().botManager->Bots()) {
    const Vector3 p = b->transform().position();
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.z));
    // Measured on the ground plane; height is left out on both sides.
    EXPECT_GE((Vector3{p.x, 0, p.z} - Vector3{player.x, 0, player.z}).magnitude(), 60.0f);
    EXPECT_GE(std::abs(p.x - player.x), 30.0f);  // the player swims on along +z
  }
}

// With count and map at 0, a player of level 5 meets bots of level 3 and one of level 20 meets
// level 18. At level 1 the lower bound stays at 1 instead of falling below it.
TEST_F(ArenaRun, BotLevelBounds) {
  struct Case {
    int player, count, map, low, high;
  };
  for (const Case c :
       {Case{1, 0, 0, 1, 2}, Case{5, 0, 0, 3, 3}, Case{1, 4, 1, 1, 16}, Case{20, 0, 0, 18, 18}}) {
    const auto [low, high] = BotManager::LevelBounds(c.player, c.count, c.map);
    EXPECT_EQ(low, c.low) << c.player << "," << c.count << "," << c.map;
    EXPECT_EQ(high, c.high) << c.player << "," << c.count << "," << c.map;
  }
}

TEST_F(ArenaRun, MapIndicesGrowWithoutEndAndOnlyAnIndexBelowTheFirstMapIsMended) {
  StartArena(Empty(), 3, 11, false);
  for (const auto& [asked, played] :
       {std::pair{15, 15}, std::pair{-1, 0}, std::pair{4, 4}, std::pair{39, 39}})
    EXPECT_EQ(MapManager::PlayableMapIndex(asked), played);
  // The stored level counts from 1 and the map index from 0, so level 40 plays map 39.
  PlayerPrefs::SetInt("levelUnderWater", 40);
  PlayerPrefs::SetInt("gameOpenCounter", 3);
  ASSERT_TRUE(BrawlLauncher::PlayFromHome());
  EXPECT_EQ(MapManager::Instance()->currentMapIndex, 39);
  EXPECT_TRUE(Manager().isGameStarted);
}

// Map 2 belongs to stored level 3. The win raises its play count from 10 to 11, which completes it
// and moves the level to 4.
TEST_F(ArenaRun, ABonusMatchWonCompletesTheMapAndTheBonusTypeLastsOneMatch) {
  StartArena(Empty(), 3, 11, false);
  PlayerPrefs::SetInt("PlayCount2", 10);
  PlayerPrefs::SetInt("levelUnderWater", 3);
  ASSERT_TRUE(BrawlLauncher::IsBonusMap(2));
  ASSERT_TRUE(BrawlLauncher::StartBrawl(2, true));
  EXPECT_EQ(Manager().gameType, GameType::Bonus);
  // A bonus match is played without bots.
  EXPECT_FALSE(Manager().botManager->gameObject().activeSelf());
  Manager().GameOver(ResultType::TimeOver);
  EXPECT_EQ(Manager().result().panelType, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayCount2"), 11);
  EXPECT_EQ(PlayerPrefs::GetInt("GameCount"), 11);
  EXPECT_EQ(PlayerPrefs::GetInt("levelUnderWater"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalBonusGameCount"), 10991001);
  // Cleared when the match ends, so the next match is a regular one again.
  EXPECT_EQ(PlayerPrefs::GetString("GameType"), "");
}

// Runs three arenas on the same preferences: the first earns the bonus, the second plays it and
// the third must be regular again.
TEST_F(ArenaRun, ARegularMatchCompletingAMapMakesOnlyTheNextMatchABonusMatch) {
  StartArena(Empty(), 3, 11, false);
  // One win short of completing the map; SetGameCount below adds the eleventh.
  PlayerPrefs::SetInt("PlayCount0", 10);
  MapManager& maps = *MapManager::Instance();
  maps.LoadMap(0);
  maps.SetGameCount();  // the result strip counts the win on the newest map
  EXPECT_EQ(PlayerPrefs::GetString("GameType"), "Bonus");
  engine::Process::End();

  StartArena(Empty(), 3, 12, false);
  // Read from the preference when the arena starts, not carried over in memory.
  EXPECT_EQ(Manager().gameType, GameType::Bonus);
  MapManager::Instance()->LoadMap(1);
  // Ending the bonus match uses up the stored type; without this call the third arena would be a
  // bonus match too.
  Manager().GameOver(ResultType::TimeOver);
  engine::Process::End();

  StartArena(Empty(), 3, 13, false);
  EXPECT_EQ(Manager().gameType, GameType::Regular);
}

TEST_F(ArenaRun, TheCrownNeverOutlivesItsCreature) {
  ArenaSetup setup = Empty();
  setup.botCount = 2;
  StartArena(setup, 20);
  FXObjectPooler& pool = *FXObjectPooler::Instance();
  auto bots = Manager().botManager->Bots();
  pool.SetCrownPosition(bots[0]);
  ASSERT_EQ(pool.crownCarrier(), bots[0]);
  EXPECT_TRUE(pool.crown->activeInHierarchy());
  EXPECT_FLOAT_EQ(pool.crown->transform().localPosition().z, 2.5f);

  // Killed: the crown comes off at once.
  bots[0]->transform().setPosition(PlayerPos() + Vector3(0, 0, 3));
  Step(2);
  ASSERT_TRUE(bots[0]->isKilled);
  EXPECT_EQ(pool.crownCarrier(), nullptr);
  EXPECT_FALSE(pool.crown->activeSelf());

  // Destroyed while crowned: the next leader still gets a crown.
  pool.SetCrownPosition(bots[1]);
  // The list holds plain pointers, so bots[1] must not be used from here on.
  GameObject::Destroy(bots[1]->gameObject());
  Step(2);
  pool.SetCrownPosition(Manager().player());
  // The crown must not be lost together with the creature that wore it.
  ASSERT_TRUE(pool.crown);
  EXPECT_EQ(pool.crownCarrier(), Manager().player());
  EXPECT_TRUE(pool.crown->activeInHierarchy());
}

// The height over the visual does not simply rise with scale: it is 1.525 at 1.0, dips to 1.5 at
// 1.05 and is 1.55 at 1.35.
TEST_F(ArenaRun, CrownHeightOverTheVisual) {
  StartArena(Empty(), 3, 11, false);
  for (const auto& [scale, over] :
       {std::pair{1.0f, 1.525f}, std::pair{1.05f, 1.5f}, std::pair{1.35f, 1.55f}})
    EXPECT_NEAR(FXObjectPooler::CrownHeight(10.0f, scale) - 10.0f, over, 1e-4f) << scale;
}

TEST_F(ArenaRun, AFullPoolShowsNoThirdDeathEffect) {
  ArenaSetup setup = Empty();
  setup.fxPoolSize = 2;
  StartArena(setup);
  FXObjectPooler& pool = *FXObjectPooler::Instance();
  GameObject* a = pool.GetPooledObject(0);
  ASSERT_NE(a, nullptr);
  // Switching the object on marks it as taken; the pool hands out inactive ones, so it must be
  // activated before the next request.
  a->SetActive(true);
  GameObject* b = pool.GetPooledObject(0);
  ASSERT_NE(b, nullptr);
  b->SetActive(true);
  // A full pool returns null and does not grow, so callers have to check. Index 7 gives null as
  // well.
  EXPECT_EQ(pool.GetPooledObject(0), nullptr);
  EXPECT_EQ(pool.GetPooledObject(7), nullptr);
}

TEST_F(ArenaRun, PreyStaysHiddenAndStillUntilTheMatchStarts) {
  ArenaSetup setup = Empty();
  setup.preyCount = 150;
  StartArena(setup, 3, 11, false);
  GameObject* container = GameObject::Find("NPCContainer");
  ASSERT_EQ(container->transform().childCount(), 150);
  auto* first = container->transform().GetChild(0)->gameObject().GetComponent<NPC>();
  const Vector3 at = first->transform().position();
  Step(10);
  EXPECT_EQ(first->transform().position(), at);
  // The prey already exist before the start, but their views are switched off.
  for (const auto& view : first->SMR) EXPECT_FALSE(view->enabled);
  BrawlLauncher::StartBrawl(0, false);
  // One step after the start is enough for the views to come on.
  Step();
  for (const auto& view : first->SMR) EXPECT_TRUE(view->enabled);
  for (engine::Transform* t : container->transform().children()) {
    const Vector3 p = t->position();
    // Prey spawn within about 70 units of the centre on both axes.
    EXPECT_LE(std::abs(p.x), 70.5f);
    EXPECT_LE(std::abs(p.z), 70.5f);
  }
}

TEST_F(ArenaRun, AScaredPreyTurnsOnceAndCalmsDownAfterFourSeconds) {
  StartArena(Empty());
  GameObject& preyObject = ArenaBuilder::MakePrey(static_cast<int>(NPC::VictimType::Surfer),
                                                  &GameObject::Find("NPCContainer")->transform());
  NPC& prey = *preyObject.GetComponent<NPC>();
  preyObject.transform().setPosition({60, 0, 0});
  Step();
  const Vector3 fwd = preyObject.transform().forward();
  prey.Flip();
  // A dot product of -1 means a full half turn. A second turn would bring it back to +1, which is
  // how the repeated Flip below is shown to do nothing.
  EXPECT_NEAR(Vector3::Dot(preyObject.transform().forward(), fwd), -1.0f, 1e-3f);
  // Fright multiplies the normal speed by 2.5 until the 4 s are over.
  EXPECT_FLOAT_EQ(prey.currentSpeed, prey.normalSpeed * 2.5f);
  prey.Flip();  // within its 4 s: no second turn
  EXPECT_NEAR(Vector3::Dot(preyObject.transform().forward(), fwd), -1.0f, 1e-3f);
  Advance(4.1f);
  EXPECT_FALSE(prey.flipped);
  EXPECT_FALSE(prey.isPanicked);
  EXPECT_FLOAT_EQ(prey.currentSpeed, prey.normalSpeed);
}

// A prey without a panic marker stays panicked after its 4 s: it is never scared again, though a
// wall still turns it.
TEST_F(ArenaRun, APreyWithoutAPanicMarkerStaysPanicked) {
  StartArena(Empty());
  for (const bool marker : {true, false}) {
    SCOPED_TRACE(marker);
    GameObject& preyObject = ArenaBuilder::MakePrey(static_cast<int>(NPC::VictimType::Swimmer_Male),
                                                    &GameObject::Find("NPCContainer")->transform());
    NPC& prey = *preyObject.GetComponent<NPC>();
    // Emptied before the first step, so the prey never runs with a marker.
    if (!marker) prey.PanicUI = {};
    preyObject.transform().setPosition({60, 0, 0});
    Step();
    GameObject& player = GameObject::Create("Scarer");
    // The prey is scared by this tag; a bare object with a collider stands in for the player's
    // creature.
    player.setTag("PlayerShark");
    auto& touch = player.AddComponent<engine::SphereCollider>();
    prey.OnTriggerEnter(touch);
    EXPECT_TRUE(prey.isPanicked);
    Advance(4.1f);
    EXPECT_FALSE(prey.flipped);
    EXPECT_FLOAT_EQ(prey.currentSpeed, prey.normalSpeed);
    EXPECT_EQ(prey.isPanicked, !marker);
    // Taken again after the first fright has turned the prey, so the next check measures only the
    // second touch.
    const Vector3 fwd = preyObject.transform().forward();
    prey.OnTriggerEnter(touch);  // scared again only when it calmed down
    // With a marker the prey has calmed down and turns again (-1); without one it is still
    // panicked and keeps its heading (+1).
    EXPECT_NEAR(Vector3::Dot(preyObject.transform().forward(), fwd), marker ? -1.0f : 1.0f, 1e-3f);
    // Both objects go before the next pass, so the second prey does not meet leftovers of the
    // first.
    GameObject::Destroy(player);
    GameObject::Destroy(preyObject);
    Step();
  }
}

}  // namespace

}  // namespace Tidebrawl
