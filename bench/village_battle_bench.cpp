// One whole campaign battle of two full teams (six a side), run by the battle rules alone without
// the engine: turn order, target draws and damage until one side is gone. Reports battles per
// second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "src/village/battle/BattleCore.h"

namespace {

std::vector<village::BattleFighter> FullTeam(int strength) {
  std::vector<village::BattleFighter> team;
  for (int slot = 0; slot < 6; ++slot) {
    village::BattleFighter f;
    f.element = 1 + (slot + strength) % 12;
    f.attack = 90 + 7 * slot + strength;
    f.speed = 40 + 5 * ((slot * 7 + strength) % 9);
    f.health = f.maxHealth = 1500 + 120 * slot;
    team.push_back(f);
  }
  return team;
}

void BM_CampaignBattle(benchmark::State& state) {
  const auto own = FullTeam(3);
  const auto opponents = FullTeam(5);
  std::mt19937_64 gen(7);
  const auto draw = [&gen](int lo, int hi) {
    return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(gen);
  };
  const auto factor = [](int attacker, int defender) { return attacker == defender ? 0.8 : 1.0; };
  std::int64_t turns = 0;
  for (auto _ : state) {
    village::BattleCore core(own, opponents, 7, draw, factor);
    benchmark::DoNotOptimize(core.Run());
    turns += static_cast<std::int64_t>(core.log().size());
  }
  state.counters["battles_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hits_per_battle"] =
      static_cast<double>(turns) /
      static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_CampaignBattle);

}  // namespace
