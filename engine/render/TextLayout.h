#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a text is laid out in its box: lines broken at spaces (and at line breaks of the text),
// never inside a word; when a word is wider than the box, or the lines are taller than it, the
// text is drawn smaller until it fits, down to a floor (below that it overflows and is clipped).
class TextLayout {
 public:
  // Width in pixels of one line of text at a pixel size.
  using Width = std::function<float(std::string_view line, int pixelSize)>;
  // Height in pixels of one line (the distance between two baselines) at a pixel size.
  using LineHeight = std::function<float(int pixelSize)>;

  struct Result {
    std::vector<std::string> lines;
    int pixelSize = 0;
    std::string joined() const;  // the lines with '\n' between them
  };

  // Lays text out at pixelSize or smaller in a box (boxWidth <= 0: no width limit, one line per
  // line of the text; boxHeight <= 0: no height limit).
  static Result Fit(const std::string& text, int pixelSize, float boxWidth, float boxHeight,
                    const Width& width, const LineHeight& lineHeight);
  // The lines of text at one size, broken at spaces to stay within boxWidth where words allow.
  static std::vector<std::string> Wrap(const std::string& text, int pixelSize, float boxWidth,
                                       const Width& width);
  // The smallest size Fit goes down to for a requested size.
  static int Floor(int pixelSize);
};

}  // namespace engine
