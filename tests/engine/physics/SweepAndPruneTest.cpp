// The broad phase against the plain answer (every pair tested), over a moving arena-like crowd:
// many items that never pair with each other, a few that pair with them, long static walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/SweepAndPrune.h"

namespace {

using engine::Aabb;
using engine::SweepAndPrune;
using engine::Vector3;

struct Item {
  SweepAndPrune::Id id;
  Aabb bounds;
  SweepAndPrune::Filter filter;
};

bool Pairs(const SweepAndPrune::Filter& a, const SweepAndPrune::Filter& b) {
  return (a.category & b.mask) != 0 && (b.category & a.mask) != 0 && !(a.passive && b.passive);
}

std::vector<std::pair<SweepAndPrune::Id, SweepAndPrune::Id>> AllPairs(
    const std::vector<Item>& items) {
  std::vector<std::pair<SweepAndPrune::Id, SweepAndPrune::Id>> out;
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Item& a = items[i];
      const Item& b = items[j];
      if (Pairs(a.filter, b.filter) && a.bounds.Overlaps(b.bounds))
        out.emplace_back(std::min(a.id, b.id), std::max(a.id, b.id));
    }
  std::sort(out.begin(), out.end());
  return out;
}

const std::vector<std::pair<SweepAndPrune::Id, SweepAndPrune::Id>>& Sweep(
    SweepAndPrune& sap, const std::vector<Item>& items) {
  sap.Clear();
  for (const Item& it : items) sap.Insert(it.id, it.bounds, it.filter);
  return sap.FindPairs();
}

// Prey (never with each other), hunters (with prey and each other), static walls (with both).
std::vector<Item> Crowd(std::mt19937& rng, int prey) {
  std::uniform_real_distribution<float> at(-30, 30);
  const SweepAndPrune::Filter preyFilter{1, ~1ull, false};
  const SweepAndPrune::Filter hunter{2, ~0ull, false};
  const SweepAndPrune::Filter wall{4, ~0ull, true};
  std::vector<Item> items;
  SweepAndPrune::Id id = 0;
  auto add = [&](Vector3 c, Vector3 half, SweepAndPrune::Filter f) {
    items.push_back({id++, Aabb::Around(c, half), f});
  };
  for (float s : {-31.0f, 31.0f}) {
    add({s, 0, 0}, {0.5f, 2, 32}, wall);
    add({0, 0, s}, {32, 2, 0.5f}, wall);
  }
  for (int i = 0; i < 12; ++i) add({at(rng), 0, at(rng)}, {1.5f, 1, 1.5f}, hunter);
  for (int i = 0; i < prey; ++i) add({at(rng), 0, at(rng)}, {0.6f, 0.6f, 0.6f}, preyFilter);
  return items;
}

TEST(SweepAndPruneTest, FindsExactlyThePairsOfTestingEveryPairWhileTheCrowdMoves) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> step(-0.8f, 0.8f);
  for (int prey : {0, 1, 40, 300}) {
    SCOPED_TRACE(prey);
    std::vector<Item> items = Crowd(rng, prey);
    SweepAndPrune sap;
    for (int frame = 0; frame < 30; ++frame) {
      for (Item& it : items) {
        if (it.filter.passive) continue;
        const Vector3 d{step(rng), 0, step(rng)};
        it.bounds = {it.bounds.min + d, it.bounds.max + d};
      }
      // Some leave for a while and come back (a prey eaten, a bot deactivated).
      std::vector<Item> present;
      for (const Item& it : items)
        if ((it.id + static_cast<SweepAndPrune::Id>(frame)) % 7 != 0) present.push_back(it);
      ASSERT_EQ(Sweep(sap, present), AllPairs(present)) << "frame " << frame;
    }
  }
}

TEST(SweepAndPruneTest, ItemsChangingFilterAndBadBoundsKeepTheAnswerExact) {
  // An item whose filter changes every call (a layer switched, a body made static) joins its
  // new class at once, also past the point where the class table is rebuilt; NaN bounds pair
  // with nothing.
  std::mt19937 rng(11);
  std::vector<Item> items = Crowd(rng, 60);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  items.push_back({500, {{nan, 0, 0}, {1, 1, 1}}, {}});
  SweepAndPrune sap;
  for (int call = 0; call < 200; ++call) {
    Item& changing = items[5];
    changing.filter = {1ull << (call % 40), ~0ull ^ (1ull << (call % 3)), call % 2 == 0};
    std::vector<Item> counted(items.begin(), items.end() - 1);
    ASSERT_EQ(Sweep(sap, items), AllPairs(counted)) << "call " << call;
  }
}

}  // namespace
