#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace {

using engine::TextLayout;
using Lines = std::vector<std::string>;

// A font whose every character is half its size wide, its lines 1.2 sizes apart.
float Width(std::string_view line, int size) {
  return static_cast<float>(line.size()) * static_cast<float>(size) * 0.5f;
}
float LineHeight(int size) {
  return static_cast<float>(size) * 1.2f;
}
TextLayout::Result Fit(const std::string& text, int size, float w, float h) {
  return TextLayout::Fit(text, size, w, h, Width, LineHeight);
}

TEST(TextLayout, BreaksBetweenWordsAndKeepsTheTextsOwnLineBreaks) {
  struct Case {
    std::string text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"Total Reward + 4", 200, {"Total Reward + 4"}},  // 16 chars x 10 = 160: one line
      {"Total Reward + 4", 130, {"Total Reward", "+ 4"}},
      {"Total Reward + 4", 70, {"Total", "Reward", "+ 4"}},
      {"Lvl. 3\nYou", 400, {"Lvl. 3", "You"}},
      {"  spaced   out  ", 400, {"spaced out"}},
      {"", 100, {""}},
  };
  for (const auto& c : cases) {
    const auto r = Fit(c.text, 20, c.width, 0);
    EXPECT_EQ(r.lines, c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(r.pixelSize, 20) << c.text;
  }
  EXPECT_EQ(Fit("a b", 20, 0, 0).lines, Lines{"a b"});  // no width: no wrapping
}

// A word wider than its box is drawn smaller rather than cut ("SharkDefense" on a mini-game tile).
TEST(TextLayout, AWordTooWideForItsBoxShrinksInsteadOfBreaking) {
  const auto r = Fit("SharkDefense", 40, 180, 0);  // 12 chars: at most 30 px a character
  EXPECT_EQ(r.lines, Lines{"SharkDefense"});
  EXPECT_LE(Width("SharkDefense", r.pixelSize), 180);
  EXPECT_GE(r.pixelSize, 28);  // not smaller than it needs
  // Several words: each line fits at the size chosen.
  const auto two = Fit("Mega Whale", 40, 100, 0);
  for (const auto& line : two.lines) EXPECT_LE(Width(line, two.pixelSize), 100) << line;
  EXPECT_EQ(two.lines.size(), 2u);
}

TEST(TextLayout, LinesTallerThanTheBoxShrinkAndTheFloorHolds) {
  // Three lines of 24 px in a 48 px box: smaller, down to what fits.
  const auto r = Fit("one two six", 20, 40, 48);
  EXPECT_LE(static_cast<float>(r.lines.size()) * LineHeight(r.pixelSize), 48);
  EXPECT_LT(r.pixelSize, 20);
  // Nothing fits a 5 px box: the floor size is drawn and the rest is clipped.
  const auto tiny = Fit("Leedsichthys", 50, 5, 5);
  EXPECT_EQ(tiny.pixelSize, TextLayout::Floor(50));
  EXPECT_EQ(tiny.lines, Lines{"Leedsichthys"});
  EXPECT_EQ(TextLayout::Floor(50), 20);
  EXPECT_EQ(TextLayout::Floor(5), 5);
  EXPECT_EQ(tiny.joined(), "Leedsichthys");
  EXPECT_EQ(Fit("a\nb", 20, 0, 0).joined(), "a\nb");
}

}  // namespace
