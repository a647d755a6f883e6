#pragma once

namespace Tovrik {

// The conversion-value formulas (0 to 63) of the attribution reports.
struct ConversionValueRules {
  static constexpr float kMaxValue = 63.0f;
  static constexpr int kImpressionBands = 9;

  // What one ad impression adds to `value`: 1 below `threshold`; in band k (from threshold +
  // k*step, inclusive, to threshold + (k+1)*step), k = 0..8, 1/2^(k+1); nothing from threshold +
  // 9*step on.
  static float ImpressionIncrement(float value, int threshold, int step);
  // What a purchase of `amount` adds: the threshold from 1 on; from 2 on the step and then, with
  // d = amount - 1.25, bands of widths 0.5, 1, 2 ... 32, each adding step * min(d, width) / width.
  static float PurchaseIncrement(int amount, int threshold, int step);
  static float Clamp(float value) { return value > kMaxValue ? kMaxValue : value; }
};

}  // namespace Tovrik
