/*
 * Removes rich text tags and works out the font size and preferred extent from text measurements.
 * Measuring goes through Measure, which uses the process's TextMetrics when a process is running
 * and the static estimate otherwise. Both best fit and the preferred size measure plainText, so
 * removed tags take no room.
 */
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

#include "engine/core/Process.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
Vector2 Measure(const std::string& text, int size) {
  if (Process::Running()) return Process::Current().Get<TextMetrics>().MeasureText(text, size);
  return TextMetrics::Estimate(text, size);
}

bool IsTag(std::string_view tag) {
  constexpr std::array<std::string_view, 6> names{"b", "i", "color", "size", "material", "quad"};
  // A closing tag is matched by the same name: "/color" and "color=red" both reduce to "color".
  // Case matters.
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  auto end = tag.find_first_of("= ");
  std::string_view name = tag.substr(0, end);
  for (auto n : names)
    if (n == name) return true;
  return false;
}
}  // namespace

std::string Text::StripRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      auto close = text.find('>', i + 1);
      // Unknown or unclosed brackets stay as text: "a < b" is kept whole.
      if (close != std::string::npos &&
          IsTag(std::string_view(text).substr(i + 1, close - i - 1))) {
        i = close;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string Text::plainText() const {
  return richText_ ? StripRichText(text_) : text_;
}

int Text::ResolvedFontSize(float width, float height) const {
  if (!bestFit_) return fontSize_;
  std::string plain = plainText();
  int lo = std::min(minSize_, maxSize_), hi = std::max(minSize_, maxSize_);
  // The largest size that fits; sizes grow the measure monotonically, so search.
  int best = lo;
  // Since best starts at lo, the smallest size is returned when nothing fits. For 10 to 40 with 22
  // the largest fit, the sizes tried are 25, 17, 21, 23 and 22.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    Vector2 s = Measure(plain, mid);
    if (s.x <= width + 0.01f && s.y * lineSpacing_ <= height + 0.01f) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

int Text::ResolvedFontSize() {
  Rect r = RectTransform::Of(gameObject()).canvasRect();
  return ResolvedFontSize(r.width, r.height);
}

float Text::preferredWidth() const {
  return Measure(plainText(), fontSize_).x;
}
float Text::preferredHeight() const {
  return Measure(plainText(), fontSize_).y * lineSpacing_;
}

}  // namespace engine
