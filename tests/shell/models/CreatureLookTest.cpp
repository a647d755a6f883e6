// A creature's age changes how light its colour is, never its hue: a young blue shark is pale
// blue, an old one deep blue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "src/shell/models/CreatureLook.h"

namespace {

// Gives the hue in degrees, from 0 up to 360, by the sector of the largest channel. The channels
// must not all be equal, since d would then be 0 and the division has no usable result. For (0.2,
// 0.4, 0.8), d is 0.6 and blue leads, so h = (0.2 - 0.4) / 0.6 + 4 = 3.67, about 220 degrees.
float Hue(engine::Color c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  const float d = hi - lo;
  float h = 0;
  if (hi == c.r)
    h = std::fmod((c.g - c.b) / d, 6.0f);
  else if (hi == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  // The red branch can leave h negative because fmod keeps the sign, so a full turn is added
  // first: h = -0.5 becomes -30 + 360 = 330.
  return std::fmod(h * 60 + 360, 360.0f);
}

float Brightness(engine::Color c) {
  return c.r + c.g + c.b;
}

TEST(CreatureLookTest, EveryAgeKeepsTheCreaturesHueAndOnlyLightensOrDarkensIt) {
  struct Creature {
    int id;
    const char* name;
  };
  const Creature creatures[] = {{2808, "Blue Shark"},
                                {2801, "Lemon Shark"},
                                {2802, "Tiger Shark"},
                                {2803, "Sea Turtle"},
                                {2804, "Lionfish"},
                                {2805, "Moray Eel"},
                                {2931, ""},
                                {2957, ""},
                                {3010, ""}};
  for (const Creature& c : creatures) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.id));
    const engine::Color base = CreatureLook::ColorFor(c.id, c.name);
    const std::string path =
        "Resources/Animals/" + std::to_string(c.id) + "/" + std::to_string(c.id);
    // The letter that ends the path picks the age: b must return the base colour exactly, while a
    // and c move its brightness up and down.
    const engine::Color young = CreatureLook::Tinted(base, path + "a");
    const engine::Color adult = CreatureLook::Tinted(base, path + "b");
    const engine::Color old = CreatureLook::Tinted(base, path + "c");
    EXPECT_EQ(std::tie(adult.r, adult.g, adult.b), std::tie(base.r, base.g, base.b));
    EXPECT_NEAR(Hue(young), Hue(base), 1.0f);
    EXPECT_NEAR(Hue(old), Hue(base), 1.0f);
    EXPECT_GT(Brightness(young), Brightness(base));
    EXPECT_LT(Brightness(old), Brightness(base));
  }
}

}  // namespace
