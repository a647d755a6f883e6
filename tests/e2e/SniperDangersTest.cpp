// The Sniper's night missions and dangers in the installed game: the night-vision tint through the
// scope on night missions, a wounded target charging the lookout, a blast's "Damage" message and a
// mine's radius marker, and the submarine fight's failure panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/shared/DamageReceiver.h"
#include "src/modes/shooting/shared/Explosion.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/sniper/Animal.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/screens/PanelLoseSF.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using Longsight::Animal;
using Longsight::MasterManager;
using Show = Tovrik::LocalAdMediation::Show;

constexpr const char* kPlay = "PanelObjective/btnPlay";
constexpr const char* kScope = "WeaponUI/weaponUI/btnScope";
constexpr const char* kCancel = "WeaponUI/weaponUI/btnCancelFire";
constexpr const char* kNightVision = "WeaponUI/weaponUI/NVeffect";

Longsight::PlayerController& Player() {
  return *MasterManager::Instance()->playerController();
}

class SniperDangers : public ::testing::Test {
 protected:
  // The Sniper scene at the briefing of the mission of level row `row`.
  void StartAtMission(int row) {
    game_.Start();
    ASSERT_TRUE(game_.WaitFor(kPlay, 10.0f)) << game_.lastError();
    engine::PlayerPrefs::SetInt("LSLevel", row);
    engine::Process::Current().scenes().LoadScene("Longsight");
    game_.Step(2);  // the scene changes at the end of the frame
    ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << game_.lastError();
  }
  std::vector<Animal*> Targets() {
    std::vector<Animal*> out;
    for (auto& creature : Longsight::LevelManager::Instance()->allAnimal)
      if (Animal* a = creature ? creature->GetComponent<Animal>() : nullptr) out.push_back(a);
    return out;
  }

  testsupport::TempDir dir_{"deepfin-e2e-sniper-dangers"};
  e2e::GameRun game_{dir_.path() / "data"};
};

// Night missions (every third, from mission 3 on in the A game data, from mission 9 on in the B
// data) tint the scope's view green while it is up; day missions, and a lookout whose setting is
// off, never do.
TEST(SniperNight, TheScopeTintsNightMissionsOnly) {
  struct Case {
    int bucket, row;
    bool setting, night;
  } cases[] = {{1, 2, true, true},  {1, 5, true, true},  {1, 1, true, false}, {1, 3, true, false},
               {1, 2, false, true}, {2, 5, true, false}, {4, 8, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bucket " + std::to_string(c.bucket) + " row " + std::to_string(c.row) +
                 (c.setting ? "" : " setting off"));
    testsupport::TempDir dir{"deepfin-e2e-sniper-night"};
    e2e::GameRun game(dir.path() / "data");
    game.Start();
    ASSERT_TRUE(game.WaitFor(kPlay, 10.0f));
    engine::PlayerPrefs::SetInt("LSLevel", c.row);
    engine::PlayerPrefs::SetInt("DomainId", c.bucket);
    engine::Process::Current().scenes().LoadScene("Longsight");
    game.Step(2);  // the scene changes at the end of the frame
    ASSERT_TRUE(game.WaitFor(kPlay, 2.0f));
    Player().nvIsOnSettings = c.setting;
    ASSERT_TRUE(game.Tap(kPlay));
    game.Step(2);
    EXPECT_EQ(MasterManager::Instance()->isNightModeEnable, c.night);
    EXPECT_FALSE(game.Has(kNightVision));
    ASSERT_TRUE(game.Tap(kScope)) << game.lastError();
    game.Step(2);
    EXPECT_EQ(game.Has(kNightVision), c.night && c.setting);
    ASSERT_TRUE(game.TapWhenShown(kCancel, 1.0f)) << game.lastError();
    game.Step(10);
    EXPECT_FALSE(game.Has(kNightVision)) << "the tint goes with the scope";
  }
}

// A target with health to spare survives a hit: it shudders, runs at the lookout much faster, and
// within reach bites the player every frame until the attempt fails; then it bites no more.
TEST_F(SniperDangers, AWoundedTargetChargesTheLookoutUntilTheAttemptFails) {
  ASSERT_NO_FATAL_FAILURE(StartAtMission(0));
  ASSERT_TRUE(game_.Tap(kPlay));
  game_.Step(2);
  ASSERT_FALSE(Targets().empty());
  Animal& target = *Targets().front();
  target.state()->setHealth(2);
  const float walking = target.state()->movementSpeed();
  target.TakeDamage(1);
  EXPECT_FALSE(target.isDied());
  EXPECT_TRUE(target.state()->isAttacking());
  EXPECT_EQ(target.health, 1);
  EXPECT_GE(target.state()->movementSpeed(), walking + 20);
  EXPECT_LT(target.state()->movementSpeed(), walking + 25);

  const auto lookout = [] { return MasterManager::Instance()->player->transform().position(); };
  const auto distance = [&] { return (lookout() - target.transform().position()).magnitude(); };
  ASSERT_TRUE(game_.WaitUntil([&] { return distance() <= 3.5f; }, 15.0f))
      << "it never reached the lookout; still " << distance();
  const float health = Player().health();
  game_.Step(10);
  EXPECT_NEAR(Player().health(), health - 10 * 0.05f, 0.06f);
  ASSERT_TRUE(
      game_.WaitUntil([] { return Longsight::GameManager::Instance()->isLevelFailed(); }, 10.0f));
  const float atFailure = Player().health();
  game_.Step(10);
  EXPECT_EQ(Player().health(), atFailure) << "no bites once the attempt is over";
}

// What a blast's message reaches: every receiver on or above a collider within its radius, with
// the damage over the distance (the damage itself at the centre); none without the option, none
// beyond the radius.
class Receiver : public engine::Behaviour, public Longsight::DamageReceiver {
 public:
  void Damage(float amount) override { taken.push_back(amount); }
  std::vector<float> taken;
};

TEST_F(SniperDangers, ABlastSendsItsDamageToReceiversWithinReach) {
  ASSERT_NO_FATAL_FAILURE(StartAtMission(0));
  const engine::Vector3 at{0, -3000, 0};  // away from the hunting grounds
  auto place = [&](const char* name, engine::Vector3 offset) -> engine::GameObject& {
    engine::GameObject& obj = engine::GameObject::Create(name);
    obj.transform().setPosition(at + offset);
    obj.AddComponent<engine::SphereCollider>().setRadius(0.5f);
    return obj;
  };
  Receiver& near = place("Near", {4, 0, 0}).AddComponent<Receiver>();
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  Receiver& above = holder.AddComponent<Receiver>();
  place("Child", {0, 5, 0}).transform().SetParent(&holder.transform(), true);
  Receiver& far = place("Far", {30, 0, 0}).AddComponent<Receiver>();
  Receiver& centre = place("Centre", {0, 0, 0}).AddComponent<Receiver>();

  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    engine::GameObject& blast = Longsight::Explosion::Build(nullptr);
    blast.transform().setPosition(at);
    blast.GetComponent<Longsight::Explosion>()->shooterAISupport = option;
    game_.Step(4);
  }
  ASSERT_EQ(near.taken.size(), 1u) << "only the blast with the option sends it";
  EXPECT_NEAR(near.taken[0], 10.0f / 4, 0.01f);
  ASSERT_EQ(above.taken.size(), 1u);
  EXPECT_NEAR(above.taken[0], 10.0f / 5, 0.01f);
  EXPECT_TRUE(far.taken.empty());
  ASSERT_EQ(centre.taken.size(), 1u);
  EXPECT_EQ(centre.taken[0], 10.0f) << "at the very centre: the damage itself, not infinity";
}

// The mine's marker shows the blast's reach on the floor, as wide as the blast whatever the mine's
// scale.
TEST_F(SniperDangers, TheMineMarkerSpansTheBlast) {
  ASSERT_NO_FATAL_FAILURE(StartAtMission(0));
  engine::GameObject& mineObject = Longsight::Mine::Build(nullptr);
  mineObject.transform().setLocalScale(engine::Vector3::one() * 7.42f);
  auto& mine = *mineObject.GetComponent<Longsight::Mine>();
  ASSERT_TRUE(mine.radius);
  EXPECT_FALSE(mine.radius->activeSelf());
  mine.EnableRadius();
  EXPECT_TRUE(mine.radius->activeSelf());
  EXPECT_NEAR(mine.radius->transform().lossyScale().x, 2 * Longsight::Explosion::kDefaultRadius,
              0.01f);
}

// The submarine fight's failure panel: a refused skip leaves it, a watched one raises the level
// once and loads the Sniper anew; Restart plays the scene again at the same level.
TEST_F(SniperDangers, TheSubmarineFightFailurePanelSkipsOrRestartsOnce) {
  ASSERT_NO_FATAL_FAILURE(StartAtMission(3));
  auto open = [&] {
    Longsight::PanelLoseSF::Build(&Longsight::UIManager::Instance()->transform());
    game_.Step(2);
  };
  open();
  EXPECT_EQ(game_.TextOf("PanelLoseSF/missionFailText").value_or(""),
            "YOU FAILED TO DESTROY THE SUBMARINE");
  game_.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), Show::DismissedEarly);
  ASSERT_TRUE(game_.Tap("PanelLoseSF/btnSkipMission"));
  EXPECT_FALSE(game_.Tap("PanelLoseSF/btnSkipMission")) << "a second skip while the ad runs";
  game_.Advance(1.5f);
  EXPECT_TRUE(game_.Has("PanelLoseSF/btnSkipMission")) << "the panel stays after a refused ad";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 3);
  game_.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), Show::Rewarded);
  ASSERT_TRUE(game_.Tap("PanelLoseSF/btnSkipMission"));
  game_.Advance(1.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 4);
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << "the Sniper anew";
  EXPECT_FALSE(game_.Has("PanelLoseSF"));
  EXPECT_EQ(game_.TextOf("PanelObjective/txtLevelNo").value_or(""), "Mission 5");

  open();
  ASSERT_TRUE(game_.Tap("PanelLoseSF/btnRestart"));
  EXPECT_FALSE(game_.Has("PanelLoseSF/btnRestart"));
  game_.Step(3);
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  EXPECT_FALSE(game_.Has("PanelLoseSF"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 4) << "a restart keeps the level";
}

}  // namespace
