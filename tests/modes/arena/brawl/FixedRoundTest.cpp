// A whole seeded round with every bot and prey and a scripted player, stepped at the game's own
// frame rate. Its outcome was recorded on the plain engine: caches, dormancy and other speed work
// must leave every score and the ranking exactly as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"

namespace {

using namespace Tidebrawl;
using arenatest::ArenaRun;
using engine::Vector2;

constexpr float kGameFrame = 1.0f / 60.0f;

// The player's script: every two seconds a drag in a new direction, held for a second, and a
// double tap now and then.
void ScriptFrame(engine::Input& in, int frame) {
  constexpr Vector2 kCentre{540, 960};
  const int phase = frame % 120;
  const int turn = frame / 120;
  if (phase == 0) in.InjectPointerDown(0, kCentre);
  if (phase > 0 && phase < 60) {
    const float angle = 0.9f * static_cast<float>(turn) + 0.02f * static_cast<float>(phase);
    in.InjectPointerMove(0, {kCentre.x + 220 * std::cos(angle), kCentre.y + 220 * std::sin(angle)});
  }
  if (phase == 60) in.InjectPointerUp(0);
  if (turn % 3 == 2 && (phase == 80 || phase == 86)) in.InjectPointerDown(0, kCentre);
  if (turn % 3 == 2 && (phase == 82 || phase == 88)) in.InjectPointerUp(0);
}

std::string Outcome(Tidebrawl::GameManager& manager) {
  const auto& r = manager.result();
  std::ostringstream out;
  out << "result " << static_cast<int>(r.resultType) << " score " << r.score << " kills " << r.kills
      << " prey " << r.preyEaten << "\n";
  for (const auto& e : r.ranking)
    out << e.name << " " << e.score << " " << e.level << (e.isPlayer ? " player" : "") << "\n";
  // Every creature's progress, and where the player ended (to the centimetre).
  auto progress = [&out](const PlayerController& c) {
    out << (c.PlayerName.empty() ? "You" : c.PlayerName) << ": eaten " << c.scoreForFishVersion
        << " kills " << c.humanKillCount << (c.isKilled ? " killed" : "") << "\n";
  };
  progress(*manager.player());
  for (PlayerController* b : manager.botManager->Bots()) progress(*b);
  const engine::Vector3 p = manager.player()->transform().position();
  out << std::fixed << std::setprecision(2) << "player at " << p.x << " " << p.y << " " << p.z
      << "\n";
  return out.str();
}

TEST_F(ArenaRun, ASeededScriptedRoundEndsWithTheRecordedScoresAndRanking) {
  ArenaSetup setup;
  setup.botCount = BrawlTuning::kMaxBotCount;
  StartArena(setup, 3, 2026, true, true);
  auto& loop = engine::Process::Current().loop();
  int frame = 0;
  while (!Manager().isGameOver && frame < 40 * 60) {
    ScriptFrame(In(), frame++);
    loop.Step(kGameFrame);
  }
  ASSERT_TRUE(Manager().isGameOver);
  // Recorded with the arena's catalogue bots and the chosen creature as the player; a change to
  // the engine (caches, broad phase) must keep it to the letter.
  const std::string recorded = R"(result 0 score 0 kills 3 prey 8
Freddie 2 2
Marrie 2 1
Karen 0 2
Robert 0 1
Imran 0 2
Thomas 0 2
Ryan 0 1
Alice 0 1
Sean 0 2
Annie 0 1
Lee 0 1
Russell 0 2
Harold 0 2
Sara 0 2
Jack 0 1
Sanchez 0 1
Jane 0 2
Julian 0 2
You 0 3 player
You: eaten 8 kills 8
Karen: eaten 0 kills 0
Robert: eaten 0 kills 0
Taylor: eaten 1 kills 0 killed
Mellissa: eaten 5 kills 0 killed
Imran: eaten 5 kills 0
Freddie: eaten 12 kills 0
Thomas: eaten 8 kills 0
Ryan: eaten 6 kills 0
Marrie: eaten 10 kills 0
Alice: eaten 1 kills 0
Sean: eaten 1 kills 0
Annie: eaten 3 kills 0
Lee: eaten 5 kills 0
Ahmed: eaten 3 kills 0 killed
Russell: eaten 6 kills 0
Harold: eaten 7 kills 0
Sara: eaten 5 kills 0
Jack: eaten 9 kills 0
Sanchez: eaten 9 kills 0
Jane: eaten 0 kills 0
Julian: eaten 2 kills 0
player at 20.82 0.00 29.58
)";
  EXPECT_EQ(Outcome(Manager()), recorded);
}

}  // namespace
