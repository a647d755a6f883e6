// The BrawlShoot arena's rules around the fight, in the installed game: pick-ups stack kind by
// kind, the arena lays one of each kind and a few more, the live board shows the five best, the
// decorations take turns over visits, a boss match keeps only its boss, the second tutorial holds
// the match until Continue, and the match's reports go out in order.
#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/brawlshoot/GameLeaderBoardIdle.h"
#include "src/modes/shooting/brawlshoot/LeaderBoardScore.h"
#include "src/modes/shooting/brawlshoot/PowerUpManager.h"
#include "src/modes/shooting/brawlshoot/PowerUpSpawner.h"
#include "src/modes/shooting/brawlshoot/StillfireScene.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "tests/modes/shooting/brawlshoot/BrawlShootRun.h"

namespace {

using namespace Stillfire;
using brawlshoot_test::BrawlShootRun;

// Looks at the scene's root objects and not at their children. A pick-up that is taken but not yet
// destroyed is still listed.
std::vector<PowerUpManager*> PowerUpsInArena() {
  std::vector<PowerUpManager*> list;
  for (engine::GameObject* obj :
       engine::Process::Current().scenes().activeScene().GetRootGameObjects())
    if (auto* p = obj->GetComponent<PowerUpManager>()) list.push_back(p);
  return list;
}

// A pick-up of the given kinds, taken by the player's creature.
void Take(playerControllerStillfire& player, std::initializer_list<bool PowerUpManager::*> kinds) {
  // PickUp is called directly, so no contact, position or step is needed and the effect can be
  // checked on the next line.
  engine::GameObject& obj = engine::GameObject::Create("TestPowerUp");
  auto& power = obj.AddComponent<PowerUpManager>();
  // Each kind is a pointer to one of the bool members, which is how a single call can switch on
  // several.
  for (auto kind : kinds) power.*kind = true;
  power.PickUp(player);
}

// The text of each pop-up sits two levels below it. Texts come in the order of the canvas's
// children, and a missing canvas gives an empty list.
std::vector<std::string> PopUps() {
  std::vector<std::string> texts;
  engine::GameObject* canvas = engine::GameObject::Find("StillfireCanvas");
  for (int i = 0; canvas && i < canvas->transform().childCount(); ++i) {
    engine::Transform* child = canvas->transform().GetChild(i);
    if (child->gameObject().name() != "powerUpPop") continue;
    engine::Transform* text = child->GetChild(0)->GetChild(0);
    texts.push_back(text->gameObject().GetComponent<engine::Text>()->text());
  }
  return texts;
}

TEST_F(BrawlShootRun, PickUpsStackKindByKind) {
  Start();
  auto& player = Player();
  Take(player, {&PowerUpManager::moveSpeedBoost});
  Take(player, {&PowerUpManager::moveSpeedBoost});
  EXPECT_NEAR(player.walkSpeed, 5.88f, 1e-4f);
  EXPECT_NEAR(player.runSpeed, 15.68f, 1e-4f);
  // Read before the boosts, so the check holds for whatever delay the creature starts with. Two
  // boosts divide it by 1.35 twice, so a delay of 1 s would become about 0.55 s.
  const float delay = player.shootDelayMax;
  Take(player, {&PowerUpManager::x2Shoot});
  Take(player, {&PowerUpManager::x2Shoot});
  EXPECT_NEAR(player.shootDelayMax, delay / 1.35f / 1.35f, 1e-5f);
  Take(player, {&PowerUpManager::RangeBoost});
  // The sphere's 0.12 becomes 9 through a scale of 75.
  EXPECT_NEAR(player.reach(), 9, 1e-3f) << "the reach sphere 0.08 + 0.04 in the creature's scale";
  EXPECT_FLOAT_EQ(player.rangeRingRadius, 9);

  // Health: +2 up to the maximum, the pop-up shown also when nothing is gained.
  struct Case {
    int before, after;
  };
  // With the maximum at 6, a start of 5 gains one, 6 gains none and 3 gains the full two.
  for (const Case& c : {Case{5, 6}, Case{6, 6}, Case{3, 5}}) {
    player.health = c.before;
    Take(player, {&PowerUpManager::Health});
    EXPECT_EQ(player.health, c.after) << "from " << c.before;
  }

  // Two shields: the shield takes two hits and its bubble goes at the second.
  Take(player, {&PowerUpManager::Shield});
  Take(player, {&PowerUpManager::Shield});
  EXPECT_EQ(player.Shield, 4);
  // Each pick-up gave 2, making 4. Setting it back to 2 puts the bubble's end at the second hit:
  // it must survive the first, and health must not change at either.
  player.Shield = 2;
  const int health = player.health;
  player.takeDamage();
  EXPECT_TRUE(player.ShieldObj->activeSelf());
  player.takeDamage();
  EXPECT_FALSE(player.ShieldObj->activeSelf());
  EXPECT_EQ(player.health, health);

  // Time++ at 5 s left gives 15 s; the timer stays red and large and keeps popping.
  Ui().timeRemaining = 5.0f;
  // Lets the timer enter its final phase, which leaves about 4.8 s; the ten added seconds then
  // make 14.8.
  game.Advance(0.2f);
  ASSERT_TRUE(Ui().endTimerActive);
  Take(player, {&PowerUpManager::time_});
  EXPECT_NEAR(Ui().timeRemaining, 14.8f, 0.05f);
  // About 12.8 s are left by now, yet the final phase stays on: added time does not undo it.
  game.Advance(2);
  EXPECT_TRUE(Ui().endTimerActive);
  EXPECT_GT(Ui().timerText->fontSize(), static_cast<int>(Ui().defFontSize));
}

TEST_F(BrawlShootRun, APickUpOfSeveralKindsGivesThemInOrderOnceAndIsGoneASecondLater) {
  Start();
  auto& player = Player();
  engine::GameObject& obj = engine::GameObject::Create("Mixed");
  obj.transform().setPosition(player.transform().position());
  auto& power = obj.AddComponent<PowerUpManager>();
  // The flags are named in another order than the pop-ups expected below, whose order comes from
  // PickUp.
  power.time_ = power.x2Shoot = power.Health = power.Shield = true;
  const float time = Ui().timeRemaining;
  // Here the pick-up is taken by contact, unlike in Take. A second taking would show as a shield
  // of 4 and twenty more seconds.
  game.Step(3);  // the creature stands on it for several steps
  EXPECT_TRUE(power.taken());
  EXPECT_EQ(player.Shield, 2) << "taken once";
  EXPECT_NEAR(Ui().timeRemaining, time + 10, 0.3f);
  EXPECT_EQ(PopUps(), (std::vector<std::string>{"Firerate++", "Health++", "Shield ON", "Time++"}));
  game.Advance(1.1f);
  EXPECT_EQ(engine::GameObject::Find("Mixed"), nullptr);
  // Together with the wait above this makes 1.6 s, just past the life of a pop-up.
  game.Advance(0.5f);
  EXPECT_TRUE(PopUps().empty()) << "pop-ups go after 1.5 s";
}

TEST_F(BrawlShootRun, TheArenaLaysOneOfEachKindFirstThenRandomOnesAtDistinctPlaces) {
  const auto laid = PowerUpsInArena();
  // Six kinds laid once each plus one to four random extras give 7 to 10.
  ASSERT_GE(laid.size(), 7u);
  ASSERT_LE(laid.size(), 10u);
  int kinds[6] = {};
  std::set<std::pair<int, int>> places;
  for (PowerUpManager* p : laid) {
    // A bool adds 0 or 1, so each entry ends as the number of pick-ups of that kind.
    kinds[0] += p->x2Shoot, kinds[1] += p->moveSpeedBoost, kinds[2] += p->Health;
    kinds[3] += p->RangeBoost, kinds[4] += p->Shield, kinds[5] += p->time_;
    const engine::Vector3 at = p->transform().position();
    // Positions are compared in tenths of a unit as whole numbers, because raw floats make poor
    // set keys. Two pick-ups in the same tenth would shrink the set and fail the size check.
    places.insert({static_cast<int>(at.x * 10), static_cast<int>(at.z * 10)});
  }
  for (int k : kinds) EXPECT_GE(k, 1);
  EXPECT_EQ(places.size(), laid.size());

  // The smallest and largest numbers laid. The first six picks must be 0 to 5 in order, which
  // guarantees one of each kind; the rest may be any valid index.
  for (int n : {7, 10}) {
    const auto picks = PowerUpSpawner::Pick(n, 6);
    ASSERT_EQ(picks.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(picks[static_cast<std::size_t>(i)], i);
    for (int i = 6; i < n; ++i) EXPECT_LT(picks[static_cast<std::size_t>(i)], 6);
  }
  // Fewer places than pick-ups: one on each place; no templates: none.
  engine::GameObject& small = engine::GameObject::Create("SmallSpawner");
  auto& spawner = small.AddComponent<PowerUpSpawner>();
  spawner.powerUpPoints = {{20, 0, 20}, {21, 0, 20}};
  int made = 0;
  // A template is a function that makes the object. This one counts its calls, by reference, so
  // the counter must still exist when the step below runs the spawner.
  spawner.powerUps = {[&made](engine::Vector3) -> engine::GameObject& {
    ++made;
    return engine::GameObject::Create("Made");
  }};
  game.Step();
  EXPECT_EQ(made, 2);
}

TEST_F(BrawlShootRun, TheBoardShowsTheFiveBestAndKeepsAGoneEnemysLastScore) {
  auto* board = GameLeaderBoardIdle::Sharedmanager();
  ASSERT_NE(board, nullptr);
  std::vector<LeaderBoardScore*> enemies;
  for (int i = 0; i < 5; ++i) {
    auto& s =
        engine::GameObject::Create("Rival" + std::to_string(i)).AddComponent<LeaderBoardScore>();
    s.name = "Rival" + std::to_string(i);
    enemies.push_back(&s);
  }
  auto& you = engine::GameObject::Create("You").AddComponent<LeaderBoardScore>();
  you.isBot = false;
  you.name = "You";
  // The board now follows these six entries in place of the match's own creatures.
  board->InitPlayersList(enemies, &you);
  const int scores[5] = {30, 5, 50, 12, 40};
  for (int i = 0; i < 5; ++i) enemies[static_cast<std::size_t>(i)]->Score = scores[i];
  // The player's score is set on the UI and not on its entry; the step that follows comes before
  // the refresh so that the row can show it.
  Ui().Score = 20;
  game.Step();
  board->RefreshLeaderboardUI();
  // A missing row or label reads as "?", which fails the comparison with a clear message.
  const auto row = [&](int i, const char* child) {
    return game.TextOf("GameLeaderBoard/Row" + std::to_string(i) + "/" + child).value_or("?");
  };
  // Of the six scores 50, 40, 30, 20, 12 and 5, the lowest is left out.
  const char* top[5][2] = {
      {"Rival2", "50"}, {"Rival4", "40"}, {"Rival0", "30"}, {"You", "20"}, {"Rival3", "12"}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(row(i, "txtPlayerName"), top[i][0]) << "row " << i;
    EXPECT_EQ(row(i, "txtPlayerScore"), top[i][1]) << "row " << i;
    EXPECT_EQ(row(i, "txtPlayerIndex"), std::to_string(i + 1));
  }
  // The index counts from 0, while the row's own label shows 4.
  EXPECT_EQ(board->PlayerIndex, 3);
  // The player falls out of the five: not shown. A gone rival keeps its last score.
  Ui().Score = 0;
  // The order becomes 50, 45, 40, 30, 12, with the player's 0 in sixth place.
  enemies[1]->Score = 45;
  game.Step();
  // Rival2 leads with 50. Its entry is gone after the next step, so the board has to show the name
  // and score it kept.
  engine::GameObject::Destroy(enemies[2]->gameObject());
  game.Step();
  board->RefreshLeaderboardUI();
  std::vector<std::string> names;
  for (int i = 0; i < 5; ++i) names.push_back(row(i, "txtPlayerName"));
  EXPECT_EQ(std::count(names.begin(), names.end(), "You"), 0);
  EXPECT_EQ(names.front(), "Rival2");
  EXPECT_EQ(row(0, "txtPlayerScore"), "50");
}

TEST_F(BrawlShootRun, EnemiesScoreOnTheBoardOnlyWhileTheMatchRuns) {
  auto bots = Bots();
  // As long a wait as the one after the start, so the zeros come from the match not running and
  // not from too short a time.
  game.Advance(12);
  for (auto* bot : bots) EXPECT_EQ(bot->gameObject().GetComponent<LeaderBoardScore>()->Score, 0);
  Start();
  // With no kills the enemies all live on, and the pointers collected above stay valid for the
  // second loop.
  Player().reachRadius = 0;  // no kills
  game.Advance(12);
  int total = 0;
  for (auto* bot : bots) {
    const int s = bot->gameObject().GetComponent<LeaderBoardScore>()->Score;
    EXPECT_GE(s, 3) << "a first rise within 11 s";
    EXPECT_LE(s, 20) << "at most two rises of 10 in 12 s";
    total += s;
  }
  EXPECT_GT(total, 0);
}

TEST_F(BrawlShootRun, TheDecorationsTakeTurnsOverVisits) {
  // Returns the first decoration found, or "none" when the scene has none of the three.
  const auto shown = [] {
    for (const char* name : {"KelpForest", "CoralReef", "RockField"})
      if (engine::GameObject::Find(name)) return std::string(name);
    return std::string("none");
  };
  engine::PlayerPrefs::SetInt(GameManagerIdle::kMapCountKey, 0);
  std::vector<std::string> seen;
  // Four visits to a list of three, so the last one proves the return to the first.
  for (int visit = 0; visit < 4; ++visit) {
    engine::Process::Current().scenes().LoadScene(BrawlShootSetup::kScene);
    game.Step(2);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"KelpForest", "CoralReef", "RockField", "KelpForest"}));
  // The stored number is the decoration for the next visit: 0, 1, 2, 0 were shown, so 1 comes
  // next.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManagerIdle::kMapCountKey, -1), 1);
  // A stored index past the list starts again at the first.
  engine::PlayerPrefs::SetInt(GameManagerIdle::kMapCountKey, 7);
  engine::Process::Current().scenes().LoadScene(BrawlShootSetup::kScene);
  game.Step(2);
  EXPECT_EQ(shown(), "KelpForest");
}

TEST_F(BrawlShootRun, ABossMatchKeepsOnlyItsBossAndANormalMatchOnlyTheRegulars) {
  // The normal match: the boss has left and is not counted.
  auto bots = Bots();
  EXPECT_EQ(bots.size(), 4u);
  EXPECT_EQ(Manager().BotCountMax, 4);
  for (auto* bot : bots) {
    EXPECT_FALSE(bot->isBoss);
    EXPECT_EQ(bot->health, 6);
  }
  // The same arena built with the boss flag set, registered under a name of its own so that it can
  // be loaded like any other scene.
  engine::Process::Current().scenes().Register(
      "StillfireBoss", 998, [](engine::Scene& scene) { StillfireScene::BuildMatch(scene, true); });
  engine::Process::Current().scenes().LoadScene("StillfireBoss");
  game.Step(2);
  // Loading a scene destroys the former enemies, so the list has to be collected again.
  bots = Bots();
  ASSERT_EQ(bots.size(), 1u);
  EXPECT_TRUE(bots[0]->isBoss);
  EXPECT_EQ(bots[0]->health, 15);
  EXPECT_EQ(Manager().BotCount, 1);
  EXPECT_EQ(Manager().BotCountMax, 1);
  // Killing the boss clears the arena: the match is won.
  Start();
  // The player's own shots are kept out, so the fifteen hits below match the boss's health of 15
  // exactly.
  Player().reachRadius = 0;
  for (int i = 0; i < 15; ++i) bots[0]->damage();
  game.Step(2);
  EXPECT_TRUE(Manager().outcomeSet());
  EXPECT_TRUE(Manager().won());
}

TEST_F(BrawlShootRun, TheSecondTutorialHoldsAFirstMatchUntilContinue) {
  // The fixture marks this tutorial as already shown; without the key this counts as a player's
  // first match.
  engine::PlayerPrefs::DeleteKey(UIManagerIdle::kTut2ShowCountKey);
  Start();
  EXPECT_TRUE(game.Has("tutorial"));
  game.Advance(1.6f);
  ASSERT_TRUE(game.Has("tutorialpart2/btnContinue"));
  auto& clock = engine::Process::Current().clock();
  EXPECT_FLOAT_EQ(clock.timeScale(), UIManagerIdle::kTutorialTimeScale);
  // Read while the match is held, to show that the tutorial and the tap cost next to none of the
  // match's time.
  const float left = Ui().timeRemaining;
  ASSERT_TRUE(game.Tap("tutorialpart2/btnContinue")) << game.lastError();
  game.Step();
  EXPECT_FALSE(game.Has("tutorialpart2"));
  EXPECT_FLOAT_EQ(clock.timeScale(), 1);
  EXPECT_NEAR(left, Ui().timeRemaining, 0.2f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UIManagerIdle::kTut2ShowCountKey, 0), 1);
  // The next match does not show it again.
  engine::Process::Current().scenes().LoadScene(BrawlShootSetup::kScene);
  game.Step(2);
  Start();
  // Longer than the 1.6 s after which the tutorial appeared in the first match.
  game.Advance(2);
  EXPECT_FALSE(game.Has("tutorialpart2"));
  EXPECT_FLOAT_EQ(clock.timeScale(), 1);
}

// Telemetry requests kept instead of sent.
class RecordingTelemetry : public Tovrik::ITelemetryClient {
 public:
  // The callback is dropped, so the sender gets no answer; the target is kept in the order of
  // sending.
  void GetAsync(std::string target, std::function<void(const Tovrik::TelemetryResult&)>) override {
    targets.push_back(std::move(target));
  }
  std::vector<std::string> targets;
};

TEST_F(BrawlShootRun, AWonMatchReportsItsStartAndEndInOrder) {
  // Shared with the networking object, so the test can still read the targets after handing the
  // client over.
  auto telemetry = std::make_shared<RecordingTelemetry>();
  Tovrik::Networking::getInstance().SetClient(telemetry);
  // The reports carry the count from before the match, hence the 3 in their names, and winning
  // raises it to 4.
  engine::PlayerPrefs::SetInt(GameManagerIdle::kTotalGameCountKey, 3);
  Start();
  for (auto* bot : Bots())
    for (int i = 0; i < 6; ++i) bot->damage();
  game.Step(3);
  ASSERT_TRUE(Manager().won());
  // The reports: battle status "Brawl", "BattleStart_3", battle status "BrawlShoot",
  // "BattleWin_3", in that order.
  const auto at = [&](const std::string& part) {
    for (std::size_t i = 0; i < telemetry->targets.size(); ++i)
      if (telemetry->targets[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  // The ampersand ends the value, so "Brawl&" cannot match the later "BrawlShoot" report. A report
  // that was not sent gives -1; since the first must be at least 0 and each next one larger, the
  // chain also proves that all four went out.
  const int start = at("Brawl&"), started = at("BattleStart_3"), end = at("BrawlShoot"),
            won = at("BattleWin_3");
  EXPECT_GE(start, 0);
  EXPECT_LT(start, started);
  EXPECT_LT(started, end);
  EXPECT_LT(end, won);
  const auto vault = game.VaultKeys();
  // The completion has to be both in the vault and among the analytics events.
  EXPECT_NE(std::find(vault.begin(), vault.end(), "BrawlShooterComplete_0"), vault.end());
  const auto events = game.AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "BrawlShooterComplete_0"), events.end());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManagerIdle::kTotalGameCountKey, 0), 4);
}

}  // namespace

namespace {

using namespace Stillfire;
using brawlshoot_test::BrawlShootRun;

// An enemy that walks into the arena's wall stays inside and heads away from it, five units into
// the arena; two enemies that meet turn away from each other.
TEST_F(BrawlShootRun, AnEnemyBumpingAWallOrAnotherHeadsAwayFromIt) {
  Start();
  Player().reachRadius = 0;
  auto bots = Bots();
  for (std::size_t i = 0; i < bots.size(); ++i)  // out of the way, apart
    bots[i]->transform().setPosition({-5 + 3.0f * static_cast<float>(i), 0, -8});
  BotControllerStillfire& bot = *bots[0];
  // Close to the wall and turned towards it, with a destination beyond it, so the bump comes
  // within the 0.3 s.
  bot.transform().setPosition({6.4f, 0, 0});
  bot.transform().setEulerAngles({0, 90, 0});
  bot.destination = {20, 0, 0};  // through the wall
  // Long enough that the enemy would not choose a new destination by itself during the wait; a
  // value of at most 3 afterwards shows that the bump reset it.
  bot.moveTimer = 10;
  bots[1]->transform().setPosition({-5, 0, 8});
  game.Advance(0.3f);
  EXPECT_LE(bot.transform().position().x, bot.arenaHalfWidth);
  // The new destination lies five units back: from x = 6 it would be x = 1.
  EXPECT_NEAR(bot.destination.x, bot.transform().position().x - 5, 0.3f) << "away from the wall";
  EXPECT_NEAR(bot.destination.z, 0, 0.3f);
  EXPECT_LE(bot.moveTimer, 3);

  BotControllerStillfire& a = *bots[2];
  BotControllerStillfire& b = *bots[3];
  a.transform().setPosition({0, 0, 4});
  b.transform().setPosition({1, 0, 4});
  // They stand one unit apart and share a destination midway between them. After one step each
  // must be heading to its own outer side.
  a.destination = b.destination = {0.5f, 0, 4};
  game.Step();
  EXPECT_LT(a.destination.x, a.transform().position().x);
  EXPECT_GT(b.destination.x, b.transform().position().x);
}

}  // namespace

namespace {

using namespace Stillfire;
using brawlshoot_test::BrawlShootRun;

// The backend that keeps a record of the clips played instead of sounding them.
engine::NullAudioBackend& Audio() {
  return *engine::Process::Current().Get<engine::AudioSystem>().nullBackend();
}

// The last six seconds pop once a second, the time-up sounds once; shots and hits have their
// sounds; the end zooms the camera in to 50 degrees.
TEST_F(BrawlShootRun, TheMatchSoundsItsLastSecondsShotsAndEndAndTheCameraZoomsIn) {
  Start();
  Ui().timeRemaining = 7;
  auto bots = Bots();
  // A still enemy three units from the player stays in reach, so the auto-fire has a sure target.
  bots[0]->speed = 0;
  bots[0]->transform().setPosition(Player().transform().position() + engine::Vector3{0, 0, 3});
  // Sounds from the start of the match would otherwise be counted too.
  Audio().ClearRecords();
  // This takes the timer from 7 s to 2.5 s, past four whole seconds; the next 3.5 s carry it
  // beyond zero.
  game.Advance(4.5f);
  EXPECT_EQ(Audio().PlayCount("BrawlShootTimerPop"), 4) << "at 6, 5, 4 and 3 s left";
  EXPECT_EQ(Audio().PlayCount("BrawlShootTimeUp"), 0);
  game.Advance(3.5f);
  EXPECT_EQ(Audio().PlayCount("BrawlShootTimeUp"), 1);
  EXPECT_LE(Audio().PlayCount("BrawlShootTimerPop"), 7);
  int shots = 0, hits = 0;
  // Shots and hits each have several clips, so the plays are summed over all of them.
  for (const char* clip : {"BrawlShootShot1", "BrawlShootShot2", "BrawlShootShot3"})
    shots += Audio().PlayCount(clip);
  for (const char* clip : {"BrawlShootBotDamage1", "BrawlShootBotDamage2"})
    hits += Audio().PlayCount(clip);
  EXPECT_GE(shots, 6) << "the player's auto-fire";
  // An enemy has 6 health, so a seventh hit sound would mean that a fallen one was still being
  // hit.
  EXPECT_EQ(hits, 6) << "each hit on the enemy until it falls";
  EXPECT_EQ(Audio().PlayCount("BrawlShootBotDie"), 1);
  EXPECT_NEAR(engine::Camera::main()->fieldOfView, GameManagerIdle::kZoomFov, 0.01f);
}

// The enemies are drawn from the catalogue's creatures, never the first one (every player's
// starting creature).
TEST_F(BrawlShootRun, EnemiesAreCatalogueCreaturesOtherThanTheFirst) {
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  // With a single creature in the catalogue there would be none left to draw for the enemies.
  ASSERT_GT(models.animPrefabs.size(), 1u);
  const std::string first = models.animPrefabs.front().name;
  for (auto* bot : Bots()) {
    engine::GameObject* model = bot->visual.get();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->name(), "Visual") << "the scene's stand-in body was replaced";
    EXPECT_NE(model->name(), first);
  }
}

}  // namespace
