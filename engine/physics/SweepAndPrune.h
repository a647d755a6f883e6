#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

// Broad phase: sort and sweep along one axis. Items are set with their bounds before each
// FindPairs; the order along the axis is kept from one call to the next, so that for items that
// move a little per step re-sorting costs about one pass. The axis is the one along which the items
// overlap least for their spread (a flat arena sweeps across its floor, not through it; long walls
// are swept across), changed only when another axis is clearly better. FindPairs reports each pair
// of items whose bounds overlap exactly once, as (lower id, higher id), sorted; the result depends
// only on the items set, not on earlier calls. Bounds with a NaN overlap nothing.
//
// An item may carry a filter: two items pair only when each one's category meets the other's
// mask, and never when both are passive (things that do not move against each other). Pairs the
// filter drops are not even walked past: items are swept in classes of one filter, each class only
// against the classes it may pair with, so many items that never pair with each other (the prey of
// an arena) cost each other nothing and the work grows with the count, not with its square.
class SweepAndPrune {
 public:
  using Id = std::uint32_t;
  struct Filter {
    std::uint64_t category = ~0ull;
    std::uint64_t mask = ~0ull;
    bool passive = false;
  };

  // Forgets the items set for the next FindPairs (the kept order along the axis stays).
  void Clear();
  void Insert(Id id, const Aabb& bounds);  // unfiltered
  void Insert(Id id, const Aabb& bounds, const Filter& filter);
  const std::vector<std::pair<Id, Id>>& FindPairs();

 private:
  struct Entry {
    float min;  // along the sweep axis
    Id id;
    bool operator<(const Entry& o) const { return min != o.min ? min < o.min : id < o.id; }
  };
  // An item as a class sweeps it: its place along the axis and its bounds at hand.
  struct Item {
    Entry entry;
    float max;  // along the sweep axis
    Aabb bounds;
  };
  // The items of one filter, in the order along the axis (kept from one call to the next).
  struct Class {
    Filter filter;
    std::vector<Item> items;
  };
  static constexpr std::size_t kMaxClasses = 64;
  static constexpr std::uint32_t kNoClass = ~0u;  // more distinct filters: the table is redone
  bool ChooseAxis();
  std::uint32_t ClassOf(const Filter& filter);
  void Reclassify();
  void RefreshClasses(bool resort);
  void SweepWithin(const std::vector<Item>& items);
  void SweepBetween(const std::vector<Item>& a, const std::vector<Item>& b);
  void Scan(const Item& x, const std::vector<Item>& others, std::size_t from);

  static bool Same(const Filter& a, const Filter& b) {
    return a.category == b.category && a.mask == b.mask && a.passive == b.passive;
  }
  static bool Pairs(const Filter& fa, const Filter& fb) {
    return (fa.category & fb.mask) != 0 && (fb.category & fa.mask) != 0 &&
           !(fa.passive && fb.passive);
  }

  std::vector<Aabb> bounds_;            // by id
  std::vector<Filter> filters_;         // by id
  std::vector<std::uint32_t> classOf_;  // by id: index in classes_ of its filter
  std::vector<std::uint32_t> listed_;   // by id: the class whose items hold it, or kNoClass
  std::vector<Class> classes_;
  std::vector<std::uint8_t> present_;  // by id: set since the last Clear
  std::vector<Id> inserted_;           // ids set since the last Clear
  int axis_ = 0;
  static constexpr std::uint32_t kAxisInterval = 64;  // FindPairs calls between axis checks
  std::uint32_t callsSinceAxis_ = 0;
  std::vector<std::pair<Id, Id>> pairs_;
};

}  // namespace engine
