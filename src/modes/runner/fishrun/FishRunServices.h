#pragma once

namespace Quakestride {

// What only the stomping runner needs of the layers below, beside the mode services every mode
// gets: the store-review prompt of a finished level and the board key of a key wall.
class FishRunServices {
 public:
  virtual ~FishRunServices() = default;
  // The level rule of the rating prompt (it asks at level index 2); true when it asked.
  virtual bool RateGameIfEligible(int level) = 0;
  // Credits one key of the key-chest board.
  virtual void CollectKey() = 0;
};

}  // namespace Quakestride
