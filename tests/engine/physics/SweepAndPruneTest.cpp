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

TEST(SweepAndPruneTest, ItemsKeptSetAndMovedInPlaceGiveTheSameAnswer) {
  // The way the collision world drives it: items stay set, the moved ones take new bounds, some
  // leave and come back, change filter, or pass through NaN bounds and back.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> step(-0.8f, 0.8f);
  std::vector<Item> items = Crowd(rng, 200);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  SweepAndPrune sap;
  for (const Item& it : items) sap.Set(it.id, it.bounds, it.filter);
  std::vector<bool> present(items.size(), true);
  for (int frame = 0; frame < 60; ++frame) {
    std::vector<Item> counted;
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& it = items[i];
      if (!it.filter.passive) {
        const Vector3 d{step(rng), 0, step(rng)};
        it.bounds = {it.bounds.min + d, it.bounds.max + d};
      }
      const int turn = (static_cast<int>(i) + frame) % 11;
      if (turn == 0) {  // leaves
        sap.Remove(it.id);
        sap.Move(it.id, it.bounds);  // no effect on an item not set
        present[i] = false;
      } else if (!present[i]) {  // comes back
        sap.Set(it.id, it.bounds, it.filter);
        present[i] = true;
      } else if (turn == 5 && i % 4 == 0) {  // NaN bounds for one call
        sap.Move(it.id, {{nan, 0, 0}, it.bounds.max});
        continue;
      } else if (turn == 7 && i % 9 == 0) {  // switches between hunter and prey
        it.filter = it.filter.category == 1 ? SweepAndPrune::Filter{2, ~0ull, false}
                                            : SweepAndPrune::Filter{1, ~1ull, false};
        sap.Set(it.id, it.bounds, it.filter);
      } else {
        sap.Move(it.id, it.bounds);
      }
      if (present[i]) counted.push_back(it);
    }
    ASSERT_EQ(sap.FindPairs(), AllPairs(counted)) << "frame " << frame;
  }
}

TEST(SweepAndPruneTest, LongStaticItemsMeetTheirNeighboursOnceAtAnyScale) {
  // Walls long along the sweep axis are met across it: touching spans, infinite and huge bounds,
  // a moving wall and items reaching past the walls' ends must give the plain answer.
  const float inf = std::numeric_limits<float>::infinity();
  const SweepAndPrune::Filter wall{4, ~0ull, true};
  const SweepAndPrune::Filter mover{1, ~1ull, false};
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> at(-40, 40), size(0.0f, 3.0f);
  std::vector<Item> items = {
      {0, {{-50, 0, 9.5f}, {50, 1, 10}}, wall},    // along the axis
      {1, {{-50, 0, -10}, {50, 1, -9.5f}}, wall},  //
      {2, {{-inf, -1, 0}, {inf, 0, 0}}, wall},     // endless, no depth across
      {3, {{1e30f, 0, -1}, {3e30f, 1, 1}}, wall},  // far away and long
      {4, {{-1, 0, -1}, {1, 1, 1}}, wall},         // short: swept as usual
  };
  for (SweepAndPrune::Id id = 5; id < 200; ++id) {
    const Vector3 c{at(rng), 0.5f, at(rng) * 0.3f};
    const Vector3 h{size(rng), size(rng), size(rng)};
    items.push_back({id, Aabb::Around(c, h), mover});
  }
  items.push_back({200, {{-inf, 0, -inf}, {inf, 1, inf}}, mover});
  items.push_back({201, {{2e30f, 0, 0}, {2e30f, 0, 0}}, mover});
  items.push_back({202, {{0, 0, 10}, {0, 0, 10}}, mover});  // touches wall 0 across the axis
  SweepAndPrune sap;
  for (const Item& it : items) sap.Set(it.id, it.bounds, it.filter);
  std::uniform_real_distribution<float> step(-0.7f, 0.7f);
  for (int frame = 0; frame < 40; ++frame) {
    ASSERT_EQ(sap.FindPairs(), AllPairs(items)) << "frame " << frame;
    for (Item& it : items) {
      if (it.filter.passive && it.id != 1) continue;  // wall 1 drifts across the crowd
      const Vector3 d{step(rng), 0, it.id == 1 ? 0.5f : step(rng)};
      it.bounds = {it.bounds.min + d, it.bounds.max + d};
      sap.Move(it.id, it.bounds);
    }
  }
}

TEST(SweepAndPruneTest, ItemsMeetingOnlyAtTheirEdgesAcrossTheAxisPairAsTheyTouch) {
  // A row of hunters along the sweep axis, each with prey inside its reach along it, placed across
  // the axis just touching it, one step of a float off, at -0 against +0, and with a NaN or an
  // infinite coordinate across: the sweep's early look across the axis must not drop or add one.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const SweepAndPrune::Filter prey{1, ~1ull, false};
  const SweepAndPrune::Filter hunter{2, ~0ull, false};
  struct Across {
    float lo, hi;  // the prey's extent across the axis; the hunters span [-0, 2] there
  };
  const Across cases[] = {
      {2.0f, 3.0f},                           // touches the far side
      {std::nextafter(2.0f, 3.0f), 3.0f},     // one step past it
      {-1.0f, -0.0f},                         // touches the near side, -0 against -0
      {-1.0f, 0.0f},                          // +0 against -0
      {-1.0f, std::nextafter(-0.0f, -1.0f)},  // one step short
      {nan, 1.0f},
      {1.0f, nan},  // a NaN across: overlaps nothing
      {-inf, inf},
      {inf, inf},
      {-inf, -inf},
  };
  std::vector<Item> items;
  SweepAndPrune::Id id = 0;
  for (int h = 0; h < 6; ++h) {
    const float x = static_cast<float>(h) * 10.0f;
    items.push_back({id++, {{x, 0, -0.0f}, {x + 6, 1, 2}}, hunter});
    for (const Across& c : cases) {
      const float px = x + 0.5f * static_cast<float>(id % 10);
      items.push_back({id++, {{px, 0, c.lo}, {px + 1, 1, c.hi}}, prey});
    }
  }
  // Spread along x, thin across: x is the sweep axis and z the one looked at first.
  SweepAndPrune sap;
  EXPECT_EQ(Sweep(sap, items), AllPairs(items));
  EXPECT_FALSE(AllPairs(items).empty());
  // The same crowd turned a quarter about y (swept along z, looked at across x).
  for (Item& it : items) {
    std::swap(it.bounds.min.x, it.bounds.min.z);
    std::swap(it.bounds.max.x, it.bounds.max.z);
  }
  SweepAndPrune turned;
  EXPECT_EQ(Sweep(turned, items), AllPairs(items));
}

}  // namespace
