/*
 * Measures text with the installed function, or by an estimate when none is set.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine {

Vector2 TextMetrics::MeasureText(std::string_view text, int fontSize) const {
  return measure_ ? measure_(text, fontSize) : Estimate(text, fontSize);
}

Vector2 TextMetrics::Estimate(std::string_view text, int fontSize) {
  int lines = 1, longest = 0, current = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((c & 0xC0) != 0x80) longest = std::max(longest, ++current);  // count code points
  }
  // For lines "ab" and "abc" at size 10 this is 15 wide and 23 high.
  return {longest * fontSize * 0.5f, lines * fontSize * 1.15f};
}

}  // namespace engine
