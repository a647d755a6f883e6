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
    present_.resize(id + 1, 0);
    ordered_.resize(id + 1, 0);
  }
  bounds_[id] = bounds;
  filters_[id] = filter;
  if (!present_[id]) inserted_.push_back(id);
  present_[id] = 1;
}

void SweepAndPrune::ChooseAxis() {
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
  if (best != axis_ && cost[best] < 0.7 * cost[axis_]) axis_ = best;
}

void SweepAndPrune::RefreshOrder() {
  // Drop items no longer set, take the new bounds of the rest, append newcomers.
  // The layout of a scene changes slowly: look at the axis now and then.
  if (callsSinceAxis_++ % kAxisInterval == 0) ChooseAxis();
  std::size_t kept = 0;
  for (const Entry& e : order_) {
    if (present_[e.id])
      order_[kept++] = {Along(bounds_[e.id].min, axis_), e.id};
    else
      ordered_[e.id] = 0;
  }
  order_.resize(kept);
  for (Id id : inserted_) {
    if (ordered_[id]) continue;
    ordered_[id] = 1;
    order_.push_back({Along(bounds_[id].min, axis_), id});
  }
  // Insertion sort: nearly sorted input from the last step.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    Entry e = order_[i];
    std::size_t j = i;
    for (; j > 0 && e < order_[j - 1]; --j) order_[j] = order_[j - 1];
    order_[j] = e;
  }
}

const std::vector<std::pair<SweepAndPrune::Id, SweepAndPrune::Id>>& SweepAndPrune::FindPairs() {
  pairs_.clear();
  RefreshOrder();
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Id a = order_[i].id;
    const Aabb& ba = bounds_[a];
    const float reach = Along(ba.max, axis_);
    for (std::size_t j = i + 1; j < n && order_[j].min <= reach; ++j) {
      const Id b = order_[j].id;
      if (!Pairs(a, b) || !ba.Overlaps(bounds_[b])) continue;
      pairs_.emplace_back(std::min(a, b), std::max(a, b));
    }
  }
  std::sort(pairs_.begin(), pairs_.end());
  return pairs_;
}

}  // namespace engine
