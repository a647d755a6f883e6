/*
 * Derives a creature's look from its name, id and texture path by fixed tables and arithmetic,
 * with no state, so equal input gives an equal look. Shape, stretch and colour are looked up
 * separately by case-sensitive substring, so a name may match in one lookup and miss in another.
 * The id counts only when no colour word matches, and the age tint is a last step on a finished
 * base colour.
 */
#include "src/shell/models/CreatureLook.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {
bool Has(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// Words of a creature name and the body plan they give, first match wins.
constexpr std::pair<const char*, const char*> kKinds[] = {
    {"Hammerhead", "Hammerhead"},
    {"Wobbegong", "FlatShark"},
    {"Angel Shark", "FlatShark"},
    {"Shark", "Shark"},
    {"Megalodon", "Shark"},
    {"Helicoprion", "Shark"},
    {"Orca", "Orca"},
    {"Whale", "Whale"},
    {"Leviathan", "Whale"},
    {"Basilosaurus", "Whale"},
    {"Ray", "Ray"},
    {"Billfish", "Billfish"},
    {"Swordfish", "Billfish"},
    {"Marlin", "Billfish"},
    {"Angler", "Anglerfish"},
    {"Eel", "Eel"},
    {"Serpent", "Eel"},
    {"Squid", "Squid"},
    {"Kraken", "Squid"},
    {"Octopus", "Octopus"},
    {"Turtle", "Turtle"},
    {"Ammonite", "Ammonite"},
    {"Elasmosaurus", "Plesiosaur"},
    {"Plesiosaur", "Plesiosaur"},
    {"saurus", "Mosasaur"},
    {"pleurodon", "Mosasaur"},
    {"rhynchops", "Mosasaur"},
    {"suchus", "Mosasaur"},
    {"aspis", "ArmouredFish"},
    {"Dunkleosteus", "ArmouredFish"},
};

// Words of a creature name that say its colour, first match wins.
struct NamedColour {
  const char* word;
  std::uint8_t r, g, b;
};
// Row order matters where a name holds several words: "Blue Marlin" stops at "Blue", and "Whale
// Shark" stands first so that no later word can claim it.
constexpr NamedColour kColours[] = {
    {"Whale Shark", 70, 100, 150},  {"Great White", 205, 210, 220}, {"Blue", 55, 115, 225},
    {"Tiger", 232, 140, 45},        {"Lemon", 232, 212, 80},        {"Bull", 145, 122, 100},
    {"Mako", 60, 78, 175},          {"Ghost", 220, 228, 240},       {"Dark", 72, 58, 105},
    {"Arctic", 175, 225, 245},      {"Megalodon", 92, 102, 118},    {"Hammerhead", 128, 140, 152},
    {"Goblin", 235, 150, 172},      {"Frilled", 125, 92, 80},       {"Nurse", 196, 152, 100},
    {"Thresher", 122, 110, 176},    {"Blacktip", 150, 162, 178},    {"Saw", 176, 152, 108},
    {"Wobbegong", 166, 134, 70},    {"Angel", 196, 174, 132},       {"Orca", 38, 38, 48},
    {"Mega Whale", 82, 112, 156},   {"Leviathan", 62, 72, 94},      {"Manta", 78, 92, 128},
    {"Barracuda", 172, 182, 194},   {"Swordfish", 72, 92, 145},     {"Billfish", 60, 112, 185},
    {"Lionfish", 222, 82, 60},      {"Angler", 112, 82, 72},        {"Moray", 112, 142, 60},
    {"Giant Squid", 222, 102, 112}, {"Kraken", 132, 52, 112},       {"Octopus", 205, 72, 62},
    {"Turtle", 82, 152, 92},        {"Ammonite", 212, 182, 140},
};

// Expects h in degrees and not negative, s and v in 0..1. The sector hp picks which channels get
// the chroma c and the middle value x, then m lifts all three so the largest equals v. For h
// 137.508, s 0.62, v 0.85: c is 0.527, hp about 2.29, x about 0.154, m 0.323, giving roughly
// (0.323, 0.85, 0.477).
engine::Color FromHsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h / 60.0f, 6.0f);
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  const float m = v - c;
  return {r + m, g + m, b + m, 1};
}

// Linear blend, a at t = 0 and b at t = 1; the alpha is taken from a, so tinting leaves
// transparency alone.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
}  // namespace

// The scan stops at the first hit, so special rows must precede general ones: "Whale Shark" gives
// Shark because that row is above Whale, and Basilosaurus must stay above "saurus" or it would
// become a Mosasaur.
std::string CreatureLook::ShapeFor(const std::string& name) {
  for (const auto& [word, kind] : kKinds)
    if (Has(name, word)) return kind;
  return "Fish";
}

void CreatureLook::BodyStretch(const std::string& name, float& x, float& y, float& z) {
  // Resets all three outputs first, so the caller's old values never leak through and an unlisted
  // name keeps the mesh's proportions.
  x = y = z = 1;
  if (Has(name, "Barracuda")) {
    x = 0.7f, y = 0.6f, z = 1.1f;  // long and slim
  } else if (Has(name, "Lionfish")) {
    x = 1.0f, y = 1.25f, z = 0.9f;
  } else if (Has(name, "Whale Shark") || Has(name, "Megalodon") || Has(name, "Leedsichthys") ||
             Has(name, "Mega ") || Has(name, "Giant") || Has(name, "Kraken")) {
    x = y = z = 1.15f;  // the giants of their kind
  } else if (Has(name, "Dunkleosteus")) {
    x = 1.2f, y = 1.2f, z = 1.1f;
  }
}

engine::Color CreatureLook::ColorFor(int productId, const std::string& name) {
  for (const auto& c : kColours)
    if (Has(name, c.word)) return engine::Color::FromRGBA8(c.r, c.g, c.b);
  // Golden-angle steps over the hue circle keep neighbouring ids apart.
  const unsigned id = static_cast<unsigned>(productId);
  // The unsigned id keeps the hue from going negative, and the modulo keeps the product small
  // enough for float precision. Id 1 gives 137.508 degrees, id 2 gives 275.016, id 3 wraps from
  // 412.524 to about 52.5.
  const float hue = std::fmod(static_cast<float>(id % 997u) * 137.508f, 360.0f);
  // Cycles through 0.5, 0.62 and 0.74, so ids 997 apart, which share a hue, still differ in
  // saturation.
  const float sat = 0.5f + static_cast<float>(id % 3u) * 0.12f;
  return FromHsv(hue, sat, 0.85f);
}

engine::Color CreatureLook::Tinted(engine::Color base, const std::string& texturePath) {
  if (texturePath.empty()) return base;
  // Only the last character is read, so the path must end in the age letter, with no file
  // extension after it.
  switch (texturePath.back()) {
    case 'a':
      return Mix(base, engine::Color::white(), 0.3f);  // paler, same hue
    case 'c':
      // Darker, not another colour: a mix towards a tinted shade would turn a blue shark purple
      // and a yellow one olive.
      return {base.r * 0.7f, base.g * 0.7f, base.b * 0.7f, base.a};
    default:
      return base;
  }
}
