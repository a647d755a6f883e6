/*
 * Breaks text into lines for a box and shrinks the text when they do not fit. Fit tries sizes
 * downwards, each time rewrapping the whole text with Wrap and testing the lines with Fits, until
 * a size passes or Floor is reached. All measuring goes through the caller's functions.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Empty parts are kept, so "a,,b" split at the comma gives three parts and an empty text gives
// one. The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void WrapParagraph(std::string_view paragraph, int size, float boxWidth,
                   const TextLayout::Width& width, std::vector<std::string>& lines) {
  std::string line;
  for (std::string_view word : Split(paragraph, ' ')) {
    // Drops the empty parts between repeated spaces, so a run of spaces becomes one.
    if (word.empty()) continue;
    if (line.empty()) {
      line = word;
      continue;
    }
    std::string candidate = line + " " + std::string(word);
    if (width(candidate, size) <= boxWidth) {
      line = std::move(candidate);
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  // Also reached with an empty line, which keeps blank paragraphs as blank lines.
  lines.push_back(std::move(line));
}

bool Fits(const std::vector<std::string>& lines, int size, float boxWidth, float boxHeight,
          const TextLayout::Width& width, const TextLayout::LineHeight& lineHeight) {
  if (boxHeight > 0 && static_cast<float>(lines.size()) * lineHeight(size) > boxHeight + 0.5f)
    return false;
  if (boxWidth <= 0) return true;
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return width(l, size) <= boxWidth + 0.5f; });
}

}  // namespace

std::string TextLayout::Result::joined() const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

int TextLayout::Floor(int pixelSize) {
  // A request of 40 gives 16, 10 gives 6, and 4 gives 4.
  return std::max(std::min(pixelSize, 6), pixelSize * 2 / 5);
}

std::vector<std::string> TextLayout::Wrap(const std::string& text, int pixelSize, float boxWidth,
                                          const Width& width) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Split(text, '\n')) {
    if (boxWidth <= 0)
      lines.emplace_back(paragraph);
    else
      WrapParagraph(paragraph, pixelSize, boxWidth, width, lines);
  }
  return lines;
}

TextLayout::Result TextLayout::Fit(const std::string& text, int pixelSize, float boxWidth,
                                   float boxHeight, const Width& width,
                                   const LineHeight& lineHeight) {
  const int floor = Floor(pixelSize);
  Result result;
  // The step is a sixteenth of the size but at least 1: 40 goes to 38, then 36, and below 32 it
  // falls by 1.
  for (int size = pixelSize;; size -= std::max(1, size / 16)) {
    size = std::max(size, floor);
    result.pixelSize = size;
    result.lines = Wrap(text, size, boxWidth, width);
    // The floor size is accepted without a test, which is what ends the loop for text that never
    // fits.
    if (size == floor || Fits(result.lines, size, boxWidth, boxHeight, width, lineHeight))
      return result;
  }
}

}  // namespace engine
