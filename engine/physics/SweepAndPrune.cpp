#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

void SweepAndPrune::Resize(Id id) {
  if (id < state_.size()) return;
  state_.resize(id + 1, State::Absent);
  filters_.resize(id + 1);
  classOf_.resize(id + 1, kNoClass);
  place_.resize(id + 1, 0);
}

void SweepAndPrune::Set(Id id, const Aabb& bounds, const Filter& filter) {
  Resize(id);
  if (state_[id] == State::Absent || !Same(filters_[id], filter)) {
    if (state_[id] == State::Listed) Unlist(id);
    filters_[id] = filter;
    classOf_[id] = ClassOf(filter);
    state_[id] = State::Unlisted;
  }
  Move(id, bounds);
}

void SweepAndPrune::MoveSlow(Id id, const Aabb& bounds) {
  if (!Contains(id)) return;
  if (HasNaN(bounds)) {  // Aabb::Overlaps is false for it against anything
    if (state_[id] == State::Listed) Unlist(id);
    return;
  }
  if (state_[id] != State::Listed) {
    List(id, bounds);
    return;
  }
  Class& c = classes_[classOf_[id]];
  Item& item = c.items[place_[id]];
  item = MakeItem(id, bounds);
  c.unsorted = true;
}

void SweepAndPrune::Remove(Id id) {
  if (!Contains(id)) return;
  if (state_[id] == State::Listed) Unlist(id);
  state_[id] = State::Absent;
}

void SweepAndPrune::Clear() {
  std::fill(state_.begin(), state_.end(), State::Absent);
  for (Class& c : classes_) {
    c.items.clear();
    c.unsorted = c.holes = false;
    c.added = 0;
  }
}

void SweepAndPrune::List(Id id, const Aabb& bounds) {
  Class& c = classes_[classOf_[id]];
  place_[id] = static_cast<std::uint32_t>(c.items.size());
  c.items.push_back(MakeItem(id, bounds));
  c.unsorted = true;
  ++c.added;
  state_[id] = State::Listed;
}

void SweepAndPrune::Unlist(Id id) {
  Class& c = classes_[classOf_[id]];
  c.items[place_[id]].entry.id = kHole;
  c.holes = true;
  state_[id] = State::Unlisted;
}

std::uint32_t SweepAndPrune::ClassOf(const Filter& filter) {
  for (std::uint32_t k = 0; k < classes_.size(); ++k)
    if (Same(classes_[k].filter, filter)) return k;
  Class c;
  c.filter = filter;
  classes_.push_back(std::move(c));
  return static_cast<std::uint32_t>(classes_.size() - 1);
}

void SweepAndPrune::Reclassify() {
  // Filters that come and go leave classes nobody uses: start the table again from the items set.
  std::vector<Item> listed;
  for (const Class& c : classes_)
    for (const Item& it : c.items)
      if (it.entry.id != kHole) listed.push_back(it);
  classes_.clear();
  for (Id id = 0; id < state_.size(); ++id) {
    if (state_[id] == State::Absent) continue;
    classOf_[id] = ClassOf(filters_[id]);
    state_[id] = State::Unlisted;
  }
  for (const Item& it : listed) List(it.entry.id, it.bounds);
}

bool SweepAndPrune::ChooseAxis() {
  // Expected work along an axis: the summed item lengths over the spread of the item centres.
  double length[3] = {0, 0, 0};
  float low[3], high[3];
  for (int k = 0; k < 3; ++k) {
    low[k] = std::numeric_limits<float>::max();
    high[k] = std::numeric_limits<float>::lowest();
  }
  for (const Class& c : classes_)
    for (const Item& it : c.items) {
      if (it.entry.id == kHole) continue;
      const Aabb& b = it.bounds;
      for (int k = 0; k < 3; ++k) {
        float lo = Along(b.min, k), hi = Along(b.max, k);
        if (!std::isfinite(lo) || !std::isfinite(hi)) continue;
        length[k] += std::max(hi - lo, 0.0f);
        float mid = (lo + hi) * 0.5f;
        low[k] = std::min(low[k], mid);
        high[k] = std::max(high[k], mid);
      }
    }
  double cost[3];
  for (int k = 0; k < 3; ++k) {
    double spread = high[k] > low[k] ? static_cast<double>(high[k]) - low[k] : 0.0;
    cost[k] = (length[k] + 1e-3) / (spread + 1e-6);
  }
  int best = axis_;
  for (int k = 0; k < 3; ++k)
    if (cost[k] < cost[best]) best = k;
  // Switching re-sorts everything once, so only for a clear gain.
  const bool change = best != axis_ && cost[best] < 0.7 * cost[axis_];
  if (change) axis_ = best;
  const int u = (axis_ + 1) % 3, v = (axis_ + 2) % 3;
  auto spread = [&](int k) { return high[k] > low[k] ? high[k] - low[k] : 0.0f; };
  axisAcross_ = spread(u) >= spread(v) ? u : v;
  return change;
}

void SweepAndPrune::RefreshClasses(bool resort) {
  // Each class keeps its items in order from the last call: drop the removed ones and sort again,
  // which for items that moved a little is about one pass.
  if (classes_.size() > kMaxClasses) {
    Reclassify();
    resort = true;
  }
  for (Class& c : classes_) {
    std::vector<Item>& items = c.items;
    bool placesChanged = c.added > 0;
    if (c.holes) {
      std::size_t kept = 0;
      for (const Item& it : items)
        if (it.entry.id != kHole) items[kept++] = it;
      items.resize(kept);
      c.holes = false;
      c.unsorted = placesChanged = true;
    }
    if (resort) {
      for (Item& it : items) it = MakeItem(it.entry.id, it.bounds);
      c.unsorted = true;
    }
    if (!c.unsorted) continue;
    c.unsorted = false;
    if (resort || c.added > 32) {  // many newcomers (a scene built): one full sort is cheaper
      std::sort(items.begin(), items.end(),
                [](const Item& l, const Item& r) { return l.entry < r.entry; });
      placesChanged = true;
    } else {
      // Insertion sort: nearly sorted input from the last step.
      for (std::size_t i = 1; i < items.size(); ++i) {
        if (!(items[i].entry < items[i - 1].entry)) continue;
        Item e = items[i];
        std::size_t j = i;
        for (; j > 0 && e.entry < items[j - 1].entry; --j) items[j] = items[j - 1];
        items[j] = e;
        placesChanged = true;
      }
    }
    c.added = 0;
    if (placesChanged)
      for (std::uint32_t k = 0; k < items.size(); ++k) place_[items[k].entry.id] = k;
    if (c.filter.passive) FindLongLength(c);
  }
}

void SweepAndPrune::FindLongLength(Class& c) {
  // A passive item over a quarter of its class's reach along the axis (a wall along it) would
  // meet every item of a class it pairs with in the sweep; it meets them across the axis instead.
  c.longLength = std::numeric_limits<float>::quiet_NaN();
  c.hasLong = false;
  if (c.items.empty()) return;
  const float lo = c.items.front().entry.min;  // sorted by it
  float hi = c.items.front().max;
  for (const Item& it : c.items) hi = std::max(hi, it.max);
  const float limit = (hi - lo) * 0.25f;
  if (!(limit > 0) || !std::isfinite(limit)) return;
  c.longLength = limit;
  for (const Item& it : c.items) c.hasLong = c.hasLong || Long(it, limit);
}

void SweepAndPrune::Scan(const Item& x, const std::vector<Item>& others, std::size_t from,
                         float longOthers) {
  // The items after x along the axis that start before x ends (long ones are met elsewhere). Most
  // of them (the prey in a wide creature's reach) miss x across the axis: that is looked at first,
  // and only where it cannot tell does the whole test decide (a NaN passes on to it).
  auto scan = [&](auto axis) {
    constexpr int w = decltype(axis)::value;
    const float lo = Along(x.bounds.min, w), hi = Along(x.bounds.max, w);
    for (std::size_t k = from; k < others.size() && others[k].entry.min <= x.max; ++k) {
      const Item& o = others[k];
      if (hi < Along(o.bounds.min, w) || lo > Along(o.bounds.max, w)) continue;
      if (Long(o, longOthers) || !x.bounds.Overlaps(o.bounds)) continue;
      const Id a = x.entry.id, b = o.entry.id;
      pairs_.emplace_back(std::min(a, b), std::max(a, b));
    }
  };
  if (axisAcross_ == 0)
    scan(std::integral_constant<int, 0>{});
  else if (axisAcross_ == 1)
    scan(std::integral_constant<int, 1>{});
  else
    scan(std::integral_constant<int, 2>{});
}

void SweepAndPrune::SweepWithin(const std::vector<Item>& items) {
  const float none = std::numeric_limits<float>::quiet_NaN();
  for (std::size_t i = 0; i < items.size(); ++i) Scan(items[i], items, i + 1, none);
}

void SweepAndPrune::SweepBetween(const Class& ca, const Class& cb) {
  // Both lists in one walk along the axis: each item meets the other list's items after it.
  // An item that ends before the other list's next item starts meets nothing there: most items
  // of a large class (prey among a few hunters) pass with one comparison.
  const std::vector<Item>& a = ca.items;
  const std::vector<Item>& b = cb.items;
  const float longA = ca.longLength, longB = cb.longLength;
  std::size_t ia = 0, ib = 0;
  const std::size_t na = a.size(), nb = b.size();
  while (ia < na && ib < nb) {
    if (a[ia].entry < b[ib].entry) {
      if (b[ib].entry.min <= a[ia].max && !Long(a[ia], longA)) Scan(a[ia], b, ib, longB);
      ++ia;
    } else {
      if (a[ia].entry.min <= b[ib].max && !Long(b[ib], longB)) Scan(b[ib], a, ia, longA);
      ++ib;
    }
  }
}

void SweepAndPrune::MeetLong(const Class& passive, const Class& active) {
  // The few long items against every item of the class, looking first across the axis, where a
  // wall is thin: one or two comparisons for an item far from it.
  long_.clear();
  for (const Item& it : passive.items)
    if (Long(it, passive.longLength)) long_.push_back(&it);
  auto meet = [this, &active](auto axis) {
    constexpr int w = decltype(axis)::value;
    for (const Item& x : active.items) {
      const float lo = Along(x.bounds.min, w), hi = Along(x.bounds.max, w);
      for (const Item* wall : long_) {
        if (hi < Along(wall->bounds.min, w) || lo > Along(wall->bounds.max, w)) continue;
        if (!x.bounds.Overlaps(wall->bounds)) continue;
        const Id a = x.entry.id, b = wall->entry.id;
        pairs_.emplace_back(std::min(a, b), std::max(a, b));
      }
    }
  };
  if (axisAcross_ == 0)
    meet(std::integral_constant<int, 0>{});
  else if (axisAcross_ == 1)
    meet(std::integral_constant<int, 1>{});
  else
    meet(std::integral_constant<int, 2>{});
}

const std::vector<std::pair<SweepAndPrune::Id, SweepAndPrune::Id>>& SweepAndPrune::FindPairs() {
  pairs_.clear();
  // The layout of a scene changes slowly: look at the axis now and then.
  const bool axisChanged = callsSinceAxis_++ % kAxisInterval == 0 && ChooseAxis();
  RefreshClasses(axisChanged);
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    Class& ci = classes_[i];
    if (ci.items.empty()) continue;
    if (Pairs(ci.filter, ci.filter)) SweepWithin(ci.items);
    for (std::size_t j = i + 1; j < classes_.size(); ++j) {
      Class& cj = classes_[j];
      if (cj.items.empty() || !Pairs(ci.filter, cj.filter)) continue;
      SweepBetween(ci, cj);
      if (ci.hasLong)
        MeetLong(ci, cj);
      else if (cj.hasLong)
        MeetLong(cj, ci);
    }
  }
  std::sort(pairs_.begin(), pairs_.end());
  return pairs_;
}

}  // namespace engine
