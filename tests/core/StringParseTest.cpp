#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/StringParse.h"

namespace {

// Empty pieces stay in their place, so that a missing value is seen as one instead of shifting the
// ones after it.
TEST(StringParseSplit, KeepsEveryPieceInPlace) {
  struct Case {
    const char* text;
    char sep;
    std::vector<std::string> pieces;
  };
  for (const Case& c :
       {Case{"1,250;3,5", ';', {"1,250", "3,5"}}, Case{"4,,6", ',', {"4", "", "6"}},
        Case{";", ';', {"", ""}}, Case{"", ',', {""}}, Case{"7-", '-', {"7", ""}}}) {
    EXPECT_EQ(StringParse::Split(c.text, c.sep), c.pieces) << c.text;
  }
}

}  // namespace
