#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

// Broad phase: a uniform grid over world space, rebuilt each step. Items are inserted with their
// bounds; FindPairs reports each pair of items whose bounds overlap exactly once, in a fixed order
// for a fixed input. Items spanning more than `maxCellsPerItem` cells (ground planes, arena walls)
// are kept aside and tested against every item instead of filling thousands of cells.
class UniformGrid {
 public:
  using Id = std::uint32_t;

  explicit UniformGrid(float cellSize = 4.0f);

  float cellSize() const { return cellSize_; }
  void setCellSize(float size);
  void setMaxCellsPerItem(int n) { maxCellsPerItem_ = n; }

  void Clear();
  void Insert(Id id, const Aabb& bounds);
  // Overlapping pairs (a, b) of inserted ids; the first of each pair was inserted first.
  const std::vector<std::pair<Id, Id>>& FindPairs();

 private:
  struct Item {
    Id id;
    Aabb bounds;
    int minCell[3];
    bool oversize;
  };
  struct CellEntry {
    std::uint64_t key;
    std::uint32_t item;  // index into items_
    bool operator<(const CellEntry& o) const { return key != o.key ? key < o.key : item < o.item; }
  };

  int CellOf(float v) const;
  static std::uint64_t Key(int x, int y, int z);

  float cellSize_;
  int maxCellsPerItem_ = 64;
  std::vector<Item> items_;
  std::vector<std::uint32_t> oversize_;
  std::vector<CellEntry> cells_;
  std::vector<std::pair<Id, Id>> pairs_;
};

}  // namespace engine
