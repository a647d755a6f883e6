/*
 * Computes the two increments from their arguments alone; the caller adds them to its value and
 * clamps the sum.
 */
#include "src/services/attribution/ConversionValueRules.h"

#include <algorithm>
#include <array>

namespace Tovrik {

// With threshold 10 and step 5, a value of 17 lies in band 1 (15 to 20) and adds 0.25.
float ConversionValueRules::ImpressionIncrement(float value, int threshold, int step) {
  if (value < static_cast<float>(threshold)) return 1.0f;
  float add = 0.5f;
  for (int k = 0; k < kImpressionBands; ++k, add /= 2) {
    const float low = static_cast<float>(threshold + k * step);
    const float high = static_cast<float>(threshold + (k + 1) * step);
    if (value >= low && value < high) return add;
  }
  return 0.0f;
}

float ConversionValueRules::PurchaseIncrement(int amount, int threshold, int step) {
  float add = 0.0f;
  if (amount >= 1) add += static_cast<float>(threshold);
  if (amount < 2) return add;
  add += static_cast<float>(step);
  static constexpr std::array<float, 7> kWidths = {0.5f, 1, 2, 4, 8, 16, 32};
  float d = static_cast<float>(amount) - 1.25f;
  for (const float width : kWidths) {
    if (d <= 0) break;
    add += static_cast<float>(step) * std::min(d, width) / width;
    d -= width;
  }
  return add;
}

}  // namespace Tovrik
