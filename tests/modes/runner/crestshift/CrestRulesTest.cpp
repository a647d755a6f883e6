// The transform runner's rules on the installed game's scene: what each form does with each
// obstacle, the gate pairs and speeds, and the finish's tap meter deciding the boss's wall.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "src/modes/runner/crestshift/QXBoss.h"
#include "src/modes/runner/crestshift/QXController.h"
#include "src/modes/runner/crestshift/QXGates.h"
#include "src/modes/runner/crestshift/QXLevelLibrary.h"
#include "src/modes/runner/crestshift/QXRock.h"
#include "src/modes/runner/crestshift/QXWall.h"
#include "tests/modes/runner/crestshift/CrestRun.h"

namespace Quakestride::cresttest {
namespace {

using Kind = QXRoadItem::Kind;
using F = QXEType;

enum class Outcome { Pass, Break, Climb, Die, Fail };

const char* Name(Outcome o) {
  constexpr const char* kNames[] = {"pass", "break", "climb", "die", "fail"};
  return kNames[static_cast<int>(o)];
}

// One obstacle a few metres ahead of the creature on the first level, met in the given form.
Outcome Meet(CrestRun& run, F form, Kind obstacle, std::function<void()> load,
             std::function<bool(const std::function<bool()>&, float)> until) {
  load();
  QXGameManager& manager = *QXGameManager::Instance();
  QXCollsion& rules = *manager.CollsionScript;
  engine::Transform& level = manager.currentLvlPrefab->transform();
  QXRoadItem item{obstacle, 5};
  if (obstacle == Kind::Water) item.length = 3;
  QXLevelLibrary::Place(item, level);
  rules.index = static_cast<int>(form);
  rules.EvolveSystem(static_cast<int>(form), 0);
  rules.TakeForm(form, QXERoadType::other);
  bool warned = false;
  manager.OnWarningEvent.AddListener([&] { warned = true; });
  manager.StartIt();
  until(
      [&] { return manager.failed() || (rules._goforwardScript && rules._goforwardScript->GoUp); },
      1.4f);
  (void)run;
  if (rules._goforwardScript->GoUp) return Outcome::Climb;
  if (manager.failed()) return warned ? Outcome::Die : Outcome::Fail;
  for (auto* rock : level.gameObject().GetComponentsInChildren<QXRock>())
    if (rock->broken()) return Outcome::Break;
  for (engine::Transform* piece : level.children())
    if (piece->gameObject().CompareTag("WallSolo") && piece->childCount() > 0 &&
        piece->children()[0]->gameObject().activeSelf())
      return Outcome::Break;
  return Outcome::Pass;
}

TEST_F(CrestRun, EveryFormMeetsEveryObstacleAsTheTableSays) {
  constexpr Outcome P = Outcome::Pass, B = Outcome::Break, C = Outcome::Climb, D = Outcome::Die,
                    X = Outcome::Fail;
  struct Row {
    Kind obstacle;
    const char* name;
    // Default, Aqua, Bird, climber, Rock, Obsticle
    std::array<Outcome, 6> outcome;
  } rows[] = {
      {Kind::Trap, "trap", {D, D, D, D, D, D}},
      {Kind::Spike, "spike", {D, D, P, D, D, D}},
      {Kind::Water, "water", {D, P, P, D, D, D}},
      {Kind::WallSolo, "solo wall", {X, X, X, X, B, X}},
      {Kind::Rock, "rock", {X, X, X, X, B, X}},
      {Kind::Climb, "wall to climb", {X, X, X, C, X, X}},
  };
  for (const Row& row : rows)
    for (int form = 0; form < 6; ++form) {
      SCOPED_TRACE(std::string(row.name) + " in form " + std::to_string(form));
      const Outcome got = Meet(
          *this, static_cast<F>(form), row.obstacle, [this] { LoadCrest(); },
          [this](const std::function<bool()>& done, float s) { return RunUntil(done, s); });
      EXPECT_STREQ(Name(got), Name(row.outcome[static_cast<std::size_t>(form)]));
    }
}

TEST_F(CrestRun, ADeathWarnsSlowsAndFailsOnceAfterTheFade) {
  LoadCrest();
  int fails = 0;
  Manager().OnLevelFailEvent.AddListener([&] { ++fails; });
  Manager().StartIt();
  // A swimmer's gate taken on land kills, although it is the gate the creature chose.
  Rules().TakeForm(F::Aqua, QXERoadType::Land);
  game().Step(2);
  EXPECT_FLOAT_EQ(Mover()._defaultspeed, QXGoForward::kWarningSpeed);
  EXPECT_FALSE(Manager().failed()) << "the red screen comes first";
  // A second deadly touch and an instant failure during the fade change nothing.
  Rules().DeathRoutine(0);
  ASSERT_TRUE(RunUntil([] { return Manager().failed(); }, 1));
  Rules().InstantFail();
  game().Step(30);
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(Manager().GameOver && Manager().GameEnd && Manager().IsGameOver);
  EXPECT_TRUE(game().Has("EndUi/Card/btnRetry"));
}

TEST_F(CrestRun, GatesGiveTheirFormOnceAPairAndSetTheSpeed) {
  LoadCrest();
  const float start = Mover()._defaultspeed;
  Manager().StartIt();
  // The first pair of the first level: rock on the left, bird on the right.
  std::vector<QXGates*> gates = Manager().currentLvlPrefab->GetComponentsInChildren<QXGates>();
  ASSERT_GE(gates.size(), 2u);
  QXGates& rock = *gates[0];
  QXGates& bird = *gates[1];
  ASSERT_EQ(rock.GateType, F::Rock);
  ASSERT_EQ(bird.GateType, F::Bird);
  ASSERT_TRUE(RunUntil([&] { return rock.isCollided || bird.isCollided; }, 3));
  // Down the middle the creature meets the left gate first and only that one.
  EXPECT_NE(rock.isCollided, bird.isCollided);
  EXPECT_FALSE(rock.Collider()->activeSelf());
  EXPECT_FALSE(bird.Collider()->activeSelf()) << "the other gate of the pair is closed";
  EXPECT_TRUE(bird.gateProperties()->activeSelf() != bird.isCollided);
  const QXGates& taken = rock.isCollided ? rock : bird;
  EXPECT_EQ(Rules()._etype, taken.GateType);
  // The creature wears the very look the gate showed.
  engine::GameObject& model = *Rules().EvolveModels[static_cast<std::size_t>(taken.GateType)];
  EXPECT_TRUE(model.activeSelf());
  EXPECT_TRUE(model.transform()
                  .children()[static_cast<std::size_t>(taken.SelectedChildNo)]
                  ->gameObject()
                  .activeSelf());
  // Speeds: a bird flies fast, a rock after it keeps that speed, a swimmer swims at its own.
  Rules().TakeForm(F::Bird, QXERoadType::other);
  EXPECT_FLOAT_EQ(Mover()._defaultspeed, Mover()._flySpeed);
  Rules().TakeForm(F::Rock, QXERoadType::other);
  EXPECT_FLOAT_EQ(Mover()._defaultspeed, Mover()._flySpeed);
  Rules().TakeForm(F::Aqua, QXERoadType::other);
  EXPECT_FLOAT_EQ(Mover()._defaultspeed, Mover()._fishSpeed);
  EXPECT_NE(start, Mover()._fishSpeed);
}

TEST_F(CrestRun, TheTapMeterSetsTheWallTheBossFallsAt) {
  EXPECT_EQ(QXCollsion::WallLimitFor(0.49f, 12), 7);
  EXPECT_EQ(QXCollsion::WallLimitFor(0.5f, 12), 12) << "exactly half keeps the limit";
  EXPECT_EQ(QXCollsion::WallLimitFor(0.51f, 12), 10);
  EXPECT_EQ(QXCollsion::WallLimitFor(0.89f, 12), 10);
  EXPECT_EQ(QXCollsion::WallLimitFor(0.9f, 12), 17);
  struct Case {
    float fill;
    int wall;
  } cases[] = {{0.3f, 7}, {0.7f, 10}, {0.95f, 17}, {0.5f, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    LoadCrest();
    // Straight to the finish.
    engine::GameObject& finish = *Manager().FinishLine;
    engine::Transform& mover = Mover().transform();
    mover.setPosition({0, 0, finish.transform().position().z - 3});
    Rules().TakeForm(F::Rock, QXERoadType::other);
    Manager().StartIt();
    ASSERT_TRUE(RunUntil([&] { return Rules().StartTapRoutine; }, 3));
    EXPECT_NEAR(engine::Process::Current().clock().timeScale(), 0.2f, 1e-5);
    ASSERT_TRUE(RunUntil([&] { return Manager().IsFightScene; }, 5));
    // The meter holds the fill the player tapped it to.
    Rules()._tapDecrement = 0;
    Ui().timerInitvalue = c.fill;
    Wallet().RewardValue = 3;
    QXBoss& boss = *Manager().Boss->GetComponent<QXBoss>();
    ASSERT_TRUE(RunUntil([&] { return boss.defeated(); }, 40));
    EXPECT_EQ(boss.countLimit, c.wall);
    EXPECT_EQ(boss.count, c.wall) << "it falls at that wall, not before";
    EXPECT_NEAR(engine::Process::Current().clock().timeScale(), 1, 1e-5);
    // It is let go, the creature stops and the reward is multiplied once, whatever else it hits.
    ASSERT_TRUE(RunUntil([&] { return Wallet().RewardValue != 3; }, 2));
    game().Step(30);
    EXPECT_EQ(Wallet().RewardValue, 12);
    EXPECT_EQ(Mover()._defaultspeed, 0);
    ASSERT_TRUE(RunUntil([] { return QXUiManager::Instance()->CompleteUI->activeSelf(); }, 6));
    EXPECT_EQ(Pref("LifeTimeScore"), 12 * (&c - cases + 1)) << "paid when the panel shows";
    EXPECT_TRUE(Manager().won());
  }
}

}  // namespace
}  // namespace Quakestride::cresttest

namespace Quakestride::cresttest {
namespace {

TEST_F(CrestRun, TheLastLevelEndsAtItsEndLineAndNothingAfterFailsIt) {
  engine::PlayerPrefs::SetInt(QXProgression::kLevelKey, 14);
  LoadCrest();
  ASSERT_EQ(Manager().currentLvlPrefab->name(), "115");
  EXPECT_FALSE(Manager().Boss) << "a level without a boss";
  engine::GameObject* end = nullptr;
  for (engine::Transform* piece : Manager().currentLvlPrefab->transform().children())
    if (piece->gameObject().CompareTag("EndIt")) end = &piece->gameObject();
  ASSERT_NE(end, nullptr);
  Mover().transform().setPosition({0, 0, end->transform().position().z - 2});
  Rules().TakeForm(F::Bird, QXERoadType::other);
  Wallet().RewardValue = 6;
  Manager().StartIt();
  ASSERT_TRUE(RunUntil([] { return Manager().won(); }, 2));
  EXPECT_TRUE(Manager().IsGameOver && Manager().GameEnd);
  EXPECT_FALSE(Ui().CompleteUI->activeSelf()) << "the panel follows 0.7 s later";
  // The creature runs on past the line; a hazard there does not fail the won level.
  Rules().InstantFail();
  Rules().DeathRoutine(0);
  game().Advance(0.8f);
  EXPECT_TRUE(Ui().CompleteUI->activeSelf());
  EXPECT_FALSE(Manager().failed());
  EXPECT_FALSE(game().Has("EndUi"));
  EXPECT_EQ(Pref("LifeTimeScore"), 6) << "the end line pays the gems, unmultiplied";
}

}  // namespace
}  // namespace Quakestride::cresttest

namespace Quakestride::cresttest {
namespace {

// Whether a form gets through an obstacle (the level's pieces that need a form).
bool Survives(F form, Kind obstacle) {
  switch (obstacle) {
    case Kind::Spike:
      return form == F::Bird;
    case Kind::Water:
      return form == F::Aqua || form == F::Bird;
    case Kind::WallSolo:
    case Kind::Rock:
      return form == F::Rock;
    case Kind::Climb:
      return form == F::climber;
    default:
      return true;
  }
}

// A player who reads the road: at each gate pair the lane of the form that survives what follows,
// and fast taps at the finish.
TEST_F(CrestRun, EveryLevelCanBeWonWithTheRightForms) {
  const auto& ids = QXLevelPrefabManager::Instance().levelIdList;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(ids[i]);
    const QXLevelLayout layout = QXLevelLibrary::Layout(ids[i]);
    // The lane to hold from each distance on.
    std::vector<std::pair<float, float>> lanes;
    for (std::size_t k = 0; k < layout.items.size(); ++k) {
      const QXRoadItem& gate = layout.items[k];
      if (gate.kind == Kind::Gates) {
        Kind next = Kind::Gem;
        for (std::size_t j = k + 1; j < layout.items.size(); ++j)
          if (layout.items[j].kind != Kind::Gem && layout.items[j].kind != Kind::Boost) {
            next = layout.items[j].kind;
            break;
          }
        const bool landSwimmer = gate.road == QXERoadType::Land;
        const auto fine = [&](F f) { return Survives(f, next) && !(landSwimmer && f == F::Aqua); };
        ASSERT_TRUE(fine(gate.form) || fine(gate.form2))
            << "a pair with no way through at " << gate.z;
        lanes.push_back({gate.z - 8, fine(gate.form) ? 2.0f : -2.0f});
      }
    }
    std::sort(lanes.begin(), lanes.end());
    engine::PlayerPrefs::SetInt(QXProgression::kLevelKey, static_cast<int>(i));
    LoadCrest();
    ASSERT_EQ(Manager().currentLvlPrefab->name(), ids[i]);
    Manager().StartIt();
    const bool won = RunUntil(
        [&] {
          const float z = Mover().transform().position().z;
          float lane = 0;
          for (const auto& [from, x] : lanes)
            if (z >= from) lane = x;
          if (Rules().c->isActiveAndEnabled()) {
            engine::Vector3 local = Rules().transform().localPosition();
            local.z = lane;
            Rules().transform().setLocalPosition(local);
          }
          if (Rules().StartTapRoutine) Rules().TapMeterFrame(true, 0);
          return Ui().CompleteUI->activeSelf() || Manager().failed();
        },
        90);
    EXPECT_TRUE(won && Manager().won()) << "stopped at z " << Mover().transform().position().z;
  }
}

}  // namespace
}  // namespace Quakestride::cresttest
