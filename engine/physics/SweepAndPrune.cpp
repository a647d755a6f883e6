#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Along(const Vector3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

bool HasNaN(const Aabb& b) {
  return std::isnan(b.min.x) || std::isnan(b.min.y) || std::isnan(b.min.z) || std::isnan(b.max.x) ||
         std::isnan(b.max.y) || std::isnan(b.max.z);
}

}  // namespace

void SweepAndPrune::Clear() {
  for (Id id : inserted_) present_[id] = 0;
  inserted_.clear();
}

void SweepAndPrune::Insert(Id id, const Aabb& bounds) {
  Insert(id, bounds, Filter{});
}

void SweepAndPrune::Insert(Id id, const Aabb& bounds, const Filter& filter) {
  if (HasNaN(bounds)) return;  // Aabb::Overlaps is false for it against anything
  if (id >= bounds_.size()) {
    bounds_.resize(id + 1);
    filters_.resize(id + 1);
    classOf_.resize(id + 1, kNoClass);
    listed_.resize(id + 1, kNoClass);
    present_.resize(id + 1, 0);
  }
  bounds_[id] = bounds;
  if (classOf_[id] == kNoClass || !Same(filters_[id], filter)) {
    filters_[id] = filter;
    classOf_[id] = ClassOf(filter);
  }
  if (!present_[id]) inserted_.push_back(id);
  present_[id] = 1;
}

std::uint32_t SweepAndPrune::ClassOf(const Filter& filter) {
  for (std::uint32_t k = 0; k < classes_.size(); ++k)
    if (Same(classes_[k].filter, filter)) return k;
  classes_.push_back({filter, {}});
  return static_cast<std::uint32_t>(classes_.size() - 1);
}

void SweepAndPrune::Reclassify() {
  // Filters that come and go leave classes nobody uses: start the table again from the items set.
  classes_.clear();
  std::fill(classOf_.begin(), classOf_.end(), kNoClass);
  std::fill(listed_.begin(), listed_.end(), kNoClass);
  for (Id id : inserted_) classOf_[id] = ClassOf(filters_[id]);
}

bool SweepAndPrune::ChooseAxis() {
  // Expected work along an axis: the summed item lengths over the spread of the item centres.
  double length[3] = {0, 0, 0};
  float low[3], high[3];
  for (int k = 0; k < 3; ++k) {
    low[k] = std::numeric_limits<float>::max();
    high[k] = std::numeric_limits<float>::lowest();
  }
  for (Id id : inserted_) {
    const Aabb& b = bounds_[id];
    for (int k = 0; k < 3; ++k) {
      float lo = Along(b.min, k), hi = Along(b.max, k);
      if (!std::isfinite(lo) || !std::isfinite(hi)) continue;
      length[k] += std::max(hi - lo, 0.0f);
      float c = (lo + hi) * 0.5f;
      low[k] = std::min(low[k], c);
      high[k] = std::max(high[k], c);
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
  if (best == axis_ || !(cost[best] < 0.7 * cost[axis_])) return false;
  axis_ = best;
  return true;
}

void SweepAndPrune::RefreshClasses(bool resort) {
  // Each class keeps its items in order from the last call: drop the items no longer set (or now
  // of another class), take the new bounds of the rest, append newcomers, and sort again, which
  // for items that moved a little is about one pass.
  if (classes_.size() > kMaxClasses) {
    Reclassify();
    resort = true;
  }
  for (std::uint32_t k = 0; k < classes_.size(); ++k) {
    std::vector<Item>& items = classes_[k].items;
    std::size_t kept = 0;
    for (const Item& it : items) {
      const Id id = it.entry.id;
      if (present_[id] && classOf_[id] == k) {
        const Aabb& b = bounds_[id];
        items[kept++] = {{Along(b.min, axis_), id}, Along(b.max, axis_), b};
      } else if (listed_[id] == k) {
        listed_[id] = kNoClass;
      }
    }
    items.resize(kept);
  }
  std::size_t added = 0;
  for (Id id : inserted_) {
    if (listed_[id] != kNoClass) continue;
    ++added;
    const std::uint32_t k = classOf_[id];
    listed_[id] = k;
    const Aabb& b = bounds_[id];
    classes_[k].items.push_back({{Along(b.min, axis_), id}, Along(b.max, axis_), b});
  }
  if (added > 32) resort = true;  // many newcomers (a scene built): one full sort is cheaper
  for (Class& c : classes_) {
    std::vector<Item>& items = c.items;
    if (resort) {
      std::sort(items.begin(), items.end(),
                [](const Item& l, const Item& r) { return l.entry < r.entry; });
      continue;
    }
    // Insertion sort: nearly sorted input from the last step.
    for (std::size_t i = 1; i < items.size(); ++i) {
      if (!(items[i].entry < items[i - 1].entry)) continue;
      Item e = items[i];
      std::size_t j = i;
      for (; j > 0 && e.entry < items[j - 1].entry; --j) items[j] = items[j - 1];
      items[j] = e;
    }
  }
}

void SweepAndPrune::Scan(const Item& x, const std::vector<Item>& others, std::size_t from) {
  // The items after x along the axis that start before x ends.
  for (std::size_t k = from; k < others.size() && others[k].entry.min <= x.max; ++k) {
    if (!x.bounds.Overlaps(others[k].bounds)) continue;
    const Id a = x.entry.id, b = others[k].entry.id;
    pairs_.emplace_back(std::min(a, b), std::max(a, b));
  }
}

void SweepAndPrune::SweepWithin(const std::vector<Item>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) Scan(items[i], items, i + 1);
}

void SweepAndPrune::SweepBetween(const std::vector<Item>& a, const std::vector<Item>& b) {
  // Both lists in one walk along the axis: each item meets the other list's items after it.
  // An item that ends before the other list's next item starts meets nothing there: most items
  // of a large class (prey among a few hunters) pass with one comparison.
  std::size_t ia = 0, ib = 0;
  const std::size_t na = a.size(), nb = b.size();
  while (ia < na && ib < nb) {
    if (a[ia].entry < b[ib].entry) {
      if (b[ib].entry.min <= a[ia].max) Scan(a[ia], b, ib);
      ++ia;
    } else {
      if (a[ia].entry.min <= b[ib].max) Scan(b[ib], a, ia);
      ++ib;
    }
  }
}

const std::vector<std::pair<SweepAndPrune::Id, SweepAndPrune::Id>>& SweepAndPrune::FindPairs() {
  pairs_.clear();
  // The layout of a scene changes slowly: look at the axis now and then.
  const bool axisChanged = callsSinceAxis_++ % kAxisInterval == 0 && ChooseAxis();
  RefreshClasses(axisChanged);
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    const Class& ci = classes_[i];
    if (ci.items.empty()) continue;
    if (Pairs(ci.filter, ci.filter)) SweepWithin(ci.items);
    for (std::size_t j = i + 1; j < classes_.size(); ++j) {
      const Class& cj = classes_[j];
      if (!cj.items.empty() && Pairs(ci.filter, cj.filter)) SweepBetween(ci.items, cj.items);
    }
  }
  std::sort(pairs_.begin(), pairs_.end());
  return pairs_;
}

}  // namespace engine
