/*
 * Lays pick-ups at random without using a list entry twice. Start draws a count, caps it at the
 * number of places, shuffles the places and pairs the first ones with the template indexes from
 * Pick.
 */
#include "src/modes/shooting/brawlshoot/PowerUpSpawner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/core/Process.h"
#include "engine/core/Random.h"

void PowerUpSpawner::randomizeList(std::vector<engine::Vector3>& list) {
  auto& rng = engine::Process::Current().random();
  const int count = static_cast<int>(list.size());
  // Drawing from i onward lets an entry stay put and leaves the places already settled before it
  // alone.
  for (int i = 0; i < count; ++i)
    std::swap(list[static_cast<std::size_t>(i)],
              list[static_cast<std::size_t>(rng.Range(i, count))]);
}

std::vector<int> PowerUpSpawner::Pick(int n, int templates) {
  std::vector<int> picks;
  if (templates <= 0) return picks;
  auto& rng = engine::Process::Current().random();
  // With 8 pick-ups and 6 templates this gives 0 to 5, then two random indexes that may repeat
  // earlier ones.
  for (int i = 0; i < n; ++i)
    picks.push_back(i < kFixedTemplates && i < templates ? i : rng.Range(0, templates));
  return picks;
}

void PowerUpSpawner::Start() {
  int n = engine::Process::Current().random().Range(kLeast, kMost + 1);
  // An arena with fewer places than pick-ups gets one on each place it has.
  if (n > static_cast<int>(powerUpPoints.size())) {
    spdlog::warn("[brawlshoot] {} places for {} pick-ups; one on each place", powerUpPoints.size(),
                 n);
    n = static_cast<int>(powerUpPoints.size());
  }
  if (powerUps.empty()) {
    spdlog::warn("[brawlshoot] no pick-up templates; the arena has no pick-ups");
    return;
  }
  randomizeList(powerUpPoints);
  const std::vector<int> picks = Pick(n, static_cast<int>(powerUps.size()));
  for (std::size_t i = 0; i < picks.size(); ++i)
    powerUps[static_cast<std::size_t>(picks[i])](powerUpPoints[i]);
}
