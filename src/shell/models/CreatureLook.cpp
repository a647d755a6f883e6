#include "src/shell/models/CreatureLook.h"

#include <array>
#include <cmath>

namespace {
bool Has(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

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

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
}  // namespace

std::string CreatureLook::ShapeFor(const std::string& name) {
  if (Has(name, "Shark") || Has(name, "Megalodon")) return "Shark";
  if (Has(name, "Squid") || Has(name, "Octopus") || Has(name, "Jelly") || Has(name, "Kraken"))
    return "Cone";
  if (Has(name, "Turtle") || Has(name, "Crab") || Has(name, "Puffer") || Has(name, "Urchin"))
    return "Sphere";
  if (Has(name, "Eel") || Has(name, "Serpent") || Has(name, "Snake") || Has(name, "saurus"))
    return "Cylinder";
  return "Fish";
}

void CreatureLook::BodyStretch(const std::string& name, float& x, float& y, float& z) {
  x = y = z = 1;
  const std::string shape = ShapeFor(name);
  if (Has(name, "Ray")) {
    x = 1.6f, y = 0.35f, z = 1.0f;  // flat and wide
  } else if (shape == "Cylinder") {
    x = 0.45f, y = 0.45f, z = 1.6f;  // long body along the facing axis
  } else if (shape == "Cone") {
    x = 0.6f, y = 1.2f, z = 0.6f;
  } else if (shape == "Sphere") {
    x = 0.8f, y = 0.6f, z = 0.9f;
  } else if (Has(name, "Whale") || Has(name, "Leedsichthys")) {
    x = 1.3f, y = 1.3f, z = 1.3f;
  }
}

engine::Color CreatureLook::ColorFor(int productId) {
  // Golden-angle steps over the hue circle keep neighbouring ids apart.
  const unsigned id = static_cast<unsigned>(productId);
  const float hue = std::fmod(static_cast<float>(id % 997u) * 137.508f, 360.0f);
  const float sat = 0.55f + static_cast<float>(id % 3u) * 0.12f;
  return FromHsv(hue, sat, 0.9f);
}

engine::Color CreatureLook::Tinted(engine::Color base, const std::string& texturePath) {
  if (texturePath.empty()) return base;
  switch (texturePath.back()) {
    case 'a':
      return Mix(base, engine::Color::white(), 0.35f);
    case 'c':
      return Mix(base, engine::Color{0.1f, 0.05f, 0.2f, 1}, 0.35f);
    default:
      return base;
  }
}
