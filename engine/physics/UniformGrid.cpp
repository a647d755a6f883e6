/*
 * Finds overlapping bounds by filing each item under every grid cell it touches, then comparing
 * only items that share a cell. Insert computes the cells and sets aside items that span too many;
 * FindPairs sorts the cell entries into runs, tests each run, then tests the set-aside items
 * against everything. Entries accumulate until Clear, so a rebuild starts with Clear, then the
 * Inserts, then FindPairs.
 */
#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kCellLimit = (1 << 20) - 1;  // 21 bits per axis in a key
}

UniformGrid::UniformGrid(float cellSize) : cellSize_(cellSize > 0 ? cellSize : 4.0f) {}

// Entries already inserted keep cell numbers from the old size, so change it only while the grid
// is empty. Zero, negative and NaN sizes are ignored.
void UniformGrid::setCellSize(float size) {
  if (size > 0) cellSize_ = size;
}

void UniformGrid::Clear() {
  items_.clear();
  oversize_.clear();
  cells_.clear();
  pairs_.clear();
}

// Floors rather than truncates, so cells stay equally wide across zero: with size 4, -0.5 falls in
// cell -1 and 0.5 in cell 0.
int UniformGrid::CellOf(float v) const {
  float c = std::floor(v / cellSize_);
  if (!(c > -kCellLimit)) return -kCellLimit;  // also catches NaN
  if (c > kCellLimit) return kCellLimit;
  return static_cast<int>(c);
}

std::uint64_t UniformGrid::Key(int x, int y, int z) {
  // The shift by kCellLimit maps the clamped range to 0..2^21 - 2, so each axis fits its 21 bits
  // and distinct cells never share a key.
  auto u = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit) & 0x1FFFFFu; };
  return (u(x) << 42) | (u(y) << 21) | u(z);
}

void UniformGrid::Insert(Id id, const Aabb& bounds) {
  Item item{id, bounds, {CellOf(bounds.min.x), CellOf(bounds.min.y), CellOf(bounds.min.z)}, false};
  int hi[3] = {CellOf(bounds.max.x), CellOf(bounds.max.y), CellOf(bounds.max.z)};
  long long count = 1;
  // Clamping limits an axis to 2^21 - 1 cells, so even the largest product stays below 2^63.
  for (int i = 0; i < 3; ++i) count *= static_cast<long long>(hi[i] - item.minCell[i] + 1);
  auto index = static_cast<std::uint32_t>(items_.size());
  if (count > maxCellsPerItem_) {
    item.oversize = true;
    oversize_.push_back(index);
    items_.push_back(item);
    return;
  }
  items_.push_back(item);
  for (int x = item.minCell[0]; x <= hi[0]; ++x)
    for (int y = item.minCell[1]; y <= hi[1]; ++y)
      for (int z = item.minCell[2]; z <= hi[2]; ++z) cells_.push_back({Key(x, y, z), index});
}

const std::vector<std::pair<UniformGrid::Id, UniformGrid::Id>>& UniformGrid::FindPairs() {
  pairs_.clear();
  // Brings entries of one cell together; ties go by item index, which puts the earlier inserted
  // item first in each pair.
  std::sort(cells_.begin(), cells_.end());
  for (std::size_t begin = 0; begin < cells_.size();) {
    std::size_t end = begin + 1;
    while (end < cells_.size() && cells_[end].key == cells_[begin].key) ++end;
    for (std::size_t i = begin; i < end; ++i) {
      const Item& a = items_[cells_[i].item];
      for (std::size_t j = i + 1; j < end; ++j) {
        const Item& b = items_[cells_[j].item];
        if (!a.bounds.Overlaps(b.bounds)) continue;
        // Report the pair only from the first cell both share: the one at the larger of the
        // two minimum corners.
        std::uint64_t owner =
            Key(std::max(a.minCell[0], b.minCell[0]), std::max(a.minCell[1], b.minCell[1]),
                std::max(a.minCell[2], b.minCell[2]));
        // If two items start at x cells 2 and 3 and share cells 3 and 4, only cell 3 reports them.
        if (owner != cells_[begin].key) continue;
        pairs_.emplace_back(a.id, b.id);
      }
    }
    begin = end;
  }
  for (std::uint32_t o : oversize_) {
    const Item& big = items_[o];
    for (std::uint32_t k = 0; k < items_.size(); ++k) {
      const Item& other = items_[k];
      // Indices in oversize_ ascend, so an oversize item with a lower index has already tested
      // this pair in its own turn.
      if (k == o || (other.oversize && k < o)) continue;  // oversize pairs once
      if (!big.bounds.Overlaps(other.bounds)) continue;
      if (k < o)
        pairs_.emplace_back(other.id, big.id);
      else
        pairs_.emplace_back(big.id, other.id);
    }
  }
  return pairs_;
}

}  // namespace engine
