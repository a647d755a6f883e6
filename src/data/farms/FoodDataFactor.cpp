/*
 * Turns a farm's percentage text into four multipliers, all or nothing.
 */
#include "src/data/farms/FoodDataFactor.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"

FoodDataFactor FoodDataFactor::Create(const std::string& percentages) {
  FoodDataFactor factors;
  const auto parts = AppDelegate::ComponentsSeparatedByString(percentages, "_");
  if (parts.size() != 4) return factors;
  // Values are gathered here first, so a bad last part cannot leave the factors half set.
  std::vector<float> values;
  for (const auto& part : parts) {
    const auto value = StringParse::ToDouble(part);
    if (!value) {
      spdlog::warn("[farms] farm factor \"{}\" is not four numbers; factors of 1 are used",
                   percentages);
      return factors;
    }
    values.push_back(static_cast<float>(*value) / 100.0f);
  }
  // The position decides the meaning: "100_120_90_100" gives time 1.0, food 1.2, price 0.9 and
  // experience 1.0.
  factors.timeFactor = values[0];
  factors.foodFactor = values[1];
  factors.priceFactor = values[2];
  factors.expFactor = values[3];
  return factors;
}
