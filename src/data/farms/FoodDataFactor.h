#pragma once

#include <string>

// The four factors of a farm, each a percentage of its farm_factor text divided by 100.
class FoodDataFactor {
 public:
  float timeFactor = 1.0f;
  float foodFactor = 1.0f;
  float priceFactor = 1.0f;
  float expFactor = 1.0f;

  // "time_food_price_exp" percentages; any other number of parts, or a part that is not a
  // number, gives four factors of 1.
  static FoodDataFactor Create(const std::string& percentages);
};
