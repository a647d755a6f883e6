#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

// Broad phase: sort and sweep along one axis. Items stay set from one FindPairs to the next: a
// moved item's new bounds are written into its kept place (Move), and the order along the axis is
// kept, so that for items that move a little per step re-sorting costs about one pass. The axis is
// the one along which the items overlap least for their spread (a flat arena sweeps across its
// floor, not through it), changed only when another axis is clearly better. FindPairs reports
// each pair of items whose bounds overlap exactly once, as (lower id, higher id), sorted; the
// result depends only on the items set, not on earlier calls. Bounds with a NaN overlap nothing.
//
// An item may carry a filter: two items pair only when each one's category meets the other's
// mask, and never when both are passive (things that do not move against each other). Pairs the
// filter drops are not even walked past: items are swept in classes of one filter, each class only
// against the classes it may pair with, so many items that never pair with each other (the prey of
// an arena) cost each other nothing and the work grows with the count, not with its square. A
// passive item long along the axis (an arena wall) is not swept, where it would walk every item of
// the classes it pairs with, but tested against them across the axis, where it is thin.
class SweepAndPrune {
 public:
  using Id = std::uint32_t;
  struct Filter {
    std::uint64_t category = ~0ull;
    std::uint64_t mask = ~0ull;
    bool passive = false;
  };

  // Adds the item or takes its new bounds and filter.
  void Set(Id id, const Aabb& bounds, const Filter& filter);
  // New bounds for an item already set (its filter kept); does nothing for an item not set.
  void Move(Id id, const Aabb& bounds) {
    if (id < state_.size() && state_[id] == State::Listed && !HasNaN(bounds)) {
      Class& c = classes_[classOf_[id]];
      c.items[place_[id]] = MakeItem(id, bounds);
      c.unsorted = true;
      return;
    }
    MoveSlow(id, bounds);
  }
  void Remove(Id id);
  bool Contains(Id id) const { return id < state_.size() && state_[id] != State::Absent; }
  // Removes every item.
  void Clear();
  void Insert(Id id, const Aabb& bounds) { Set(id, bounds, Filter{}); }  // unfiltered
  void Insert(Id id, const Aabb& bounds, const Filter& filter) { Set(id, bounds, filter); }
  const std::vector<std::pair<Id, Id>>& FindPairs();

 private:
  enum class State : std::uint8_t { Absent, Unlisted, Listed };  // unlisted: NaN bounds
  static constexpr Id kHole = ~0u;  // the id of a removed item until its class is compacted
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
    bool unsorted = false;    // items moved or came since the last sort
    bool holes = false;       // removed items wait to be dropped
    std::uint32_t added = 0;  // items appended since the last sort
    // Passive: items at least this long along the axis (long walls) are not swept but tested
    // across the axis against the items of the classes they pair with (MeetLong). NaN: none is.
    float longLength = std::numeric_limits<float>::quiet_NaN();
    bool hasLong = false;
  };
  static constexpr std::size_t kMaxClasses = 64;  // more distinct filters: the table is redone
  static constexpr std::uint32_t kNoClass = ~0u;
  bool ChooseAxis();
  static bool Long(const Item& it, float longLength) { return it.max - it.entry.min >= longLength; }
  void Resize(Id id);
  std::uint32_t ClassOf(const Filter& filter);
  void List(Id id, const Aabb& bounds);
  void Unlist(Id id);
  void Reclassify();
  void RefreshClasses(bool resort);
  void SweepWithin(const std::vector<Item>& items);
  void SweepBetween(const Class& a, const Class& b);
  void Scan(const Item& x, const std::vector<Item>& others, std::size_t from, float longOthers);
  void FindLongLength(Class& c);
  void MeetLong(const Class& passive, const Class& active);
  void MoveSlow(Id id, const Aabb& bounds);
  static float Along(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
  }
  static bool HasNaN(const Aabb& b) {
    return b.min.x != b.min.x || b.min.y != b.min.y || b.min.z != b.min.z || b.max.x != b.max.x ||
           b.max.y != b.max.y || b.max.z != b.max.z;
  }
  Item MakeItem(Id id, const Aabb& b) const {
    return {{Along(b.min, axis_), id}, Along(b.max, axis_), b};
  }

  static bool Same(const Filter& a, const Filter& b) {
    return a.category == b.category && a.mask == b.mask && a.passive == b.passive;
  }
  static bool Pairs(const Filter& fa, const Filter& fb) {
    return (fa.category & fb.mask) != 0 && (fb.category & fa.mask) != 0 &&
           !(fa.passive && fb.passive);
  }

  std::vector<State> state_;            // by id
  std::vector<Filter> filters_;         // by id
  std::vector<std::uint32_t> classOf_;  // by id: index in classes_ of its filter
  std::vector<std::uint32_t> place_;    // by id, when listed: index in its class's items
  std::vector<Class> classes_;
  int axis_ = 0;
  int axisAcross_ = 2;  // of the other two, the one the items spread wider along
  static constexpr std::uint32_t kAxisInterval = 64;  // FindPairs calls between axis checks
  std::uint32_t callsSinceAxis_ = 0;
  std::vector<std::pair<Id, Id>> pairs_;
  std::vector<const Item*> long_;  // MeetLong's list, kept for its buffer
};

}  // namespace engine
