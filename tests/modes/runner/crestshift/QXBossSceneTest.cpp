// The transform runner's boss duel "QXBoss" on the installed game's scene: ten accepted taps win
// it before the boss's strikes matter, five strikes lose it, and the boss look is the stored one.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "src/modes/runner/crestshift/QXBigBoss.h"
#include "src/modes/runner/crestshift/boss/QXBossUi.h"
#include "src/modes/runner/crestshift/boss/QXFightManager.h"
#include "src/modes/runner/crestshift/boss/QXFighter.h"
#include "src/modes/runner/crestshift/boss/QXFighterBoss.h"
#include "src/modes/runner/crestshift/boss/QXHelasthBar.h"
#include "tests/modes/runner/crestshift/CrestRun.h"

namespace Quakestride::cresttest {
namespace {

class QXBossRun : public CrestRun {
 protected:
  void LoadDuel() {
    engine::Process::Current().scenes().LoadScene(QXBossUi::kSceneName);
    game().Step(3);
  }
  static QXFightManager& Fight() { return *QXFightManager::Instance(); }
};

TEST_F(QXBossRun, TenTapsAtTheTapClockWinAndNoStrikeLandsAfter) {
  engine::PlayerPrefs::SetInt(QXBigBoss::kBossKey, 2);
  LoadDuel();
  QXFighterBoss& boss = *Fight().Boss;
  EXPECT_TRUE(boss._bosses[2]->activeSelf()) << "the stored look";
  EXPECT_FALSE(boss._bosses[0]->activeSelf());
  ASSERT_TRUE(RunUntil([] { return Fight().startGame; }, 5));
  int accepted = Fight().Player->Press() ? 1 : 0;
  // Presses every 0.2 s: only one per 0.6 s tick counts.
  for (int i = 0; i < 60 && !Fight().IsGameOver; ++i) {
    game().Advance(0.2f);
    if (Fight().Player->Press()) ++accepted;
  }
  EXPECT_EQ(accepted, 10);
  EXPECT_TRUE(Fight().won);
  EXPECT_LE(Fight().EnemyHealthBar->Current, 0);
  // The strike that was under way does not land on the won duel.
  const float player = Fight().PlayerHealthBar->Current;
  game().Advance(6);
  EXPECT_EQ(Fight().PlayerHealthBar->Current, player);
  EXPECT_TRUE(game().Has("CompleteUI/Card/btnBack"));
  EXPECT_FALSE(game().Has("EndUi"));
  ASSERT_TRUE(game().Tap("CompleteUI/Card/btnBack"));
  game().Step(3);
  EXPECT_EQ(ActiveScene(), QXGameManager::kSceneName);
}

TEST_F(QXBossRun, WithoutTapsTheFifthStrikeLosesAndRetryStartsAgain) {
  const double start = engine::Process::Current().clock().time();
  LoadDuel();
  QXFighterBoss& boss = *Fight().Boss;
  // The fight starts at 4.2 s; a strike every 4 s lands half a second later.
  ASSERT_TRUE(RunUntil([] { return Fight().IsGameOver; }, 30));
  EXPECT_EQ(boss.strikes, 5);
  EXPECT_FALSE(Fight().won);
  EXPECT_NEAR(engine::Process::Current().clock().time() - start, 4.2 + 5 * 4 + 0.5, 0.3);
  ASSERT_TRUE(game().Tap("EndUi/Card/btnRetry"));
  game().Step(3);
  EXPECT_EQ(ActiveScene(), QXBossUi::kSceneName);
  EXPECT_FALSE(Fight().IsGameOver);
}

}  // namespace
}  // namespace Quakestride::cresttest
