#include "engine/render/SpriteIcons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

using Layers = std::vector<SpriteIcons::Layer>;

constexpr Color Rgb(int r, int g, int b) {
  return Color::FromRGBA8(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                          static_cast<std::uint8_t>(b));
}

// An ellipse as a fan round its centre.
std::vector<Vector2> Ellipse(Vector2 c, float rx, float ry, int segments = 28) {
  std::vector<Vector2> pts{c};
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
  }
  return pts;
}

// A star with `points` tips as a fan round its centre, the first tip up.
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points = 5) {
  std::vector<Vector2> pts{c};
  for (int i = 0; i <= points * 2; ++i) {
    const float a = Mathf::PI / 2 + Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 ? inner : outer;
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A ring as quads, each its own layer (a ring is not a fan).
void Ring(Layers& out, Vector2 c, float outer, float inner, Color color, int segments = 20) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
    out.push_back({{{c.x + std::cos(a0) * inner, c.y + std::sin(a0) * inner},
                    {c.x + std::cos(a0) * outer, c.y + std::sin(a0) * outer},
                    {c.x + std::cos(a1) * outer, c.y + std::sin(a1) * outer},
                    {c.x + std::cos(a1) * inner, c.y + std::sin(a1) * inner}},
                   color});
  }
}

Layers Coin() {
  const Vector2 c{0.5f, 0.5f};
  return {{Ellipse(c, 0.48f, 0.48f), Rgb(176, 112, 18)},
          {Ellipse(c, 0.42f, 0.42f), Rgb(255, 196, 46)},
          {Ellipse(c, 0.3f, 0.3f), Rgb(236, 162, 30)},
          {Star(c, 0.22f, 0.1f), Rgb(255, 230, 120)},
          {Ellipse({0.36f, 0.68f}, 0.08f, 0.05f), Rgb(255, 244, 190)}};
}

Layers Food() {
  // A small orange fish: tail, body, fin, eye.
  return {{{{0.7f, 0.5f}, {0.96f, 0.78f}, {0.96f, 0.22f}}, Rgb(214, 92, 30)},
          {Ellipse({0.42f, 0.5f}, 0.36f, 0.24f), Rgb(255, 140, 50)},
          {{{0.44f, 0.66f}, {0.62f, 0.8f}, {0.3f, 0.72f}}, Rgb(214, 92, 30)},
          {Ellipse({0.42f, 0.42f}, 0.26f, 0.1f), Rgb(255, 190, 120)},
          {Ellipse({0.22f, 0.56f}, 0.06f, 0.06f), Rgb(30, 24, 20)}};
}

Layers Bucks() {
  // A green gem: the crown facets lighter than the pavilion.
  return {{{{0.5f, 0.04f}, {0.96f, 0.62f}, {0.76f, 0.88f}, {0.24f, 0.88f}, {0.04f, 0.62f}},
           Rgb(24, 138, 72)},
          {{{0.5f, 0.04f}, {0.7f, 0.62f}, {0.3f, 0.62f}}, Rgb(46, 186, 102)},
          {{{0.04f, 0.62f}, {0.96f, 0.62f}, {0.76f, 0.88f}, {0.24f, 0.88f}}, Rgb(92, 222, 140)},
          {{{0.3f, 0.62f}, {0.7f, 0.62f}, {0.6f, 0.88f}, {0.4f, 0.88f}}, Rgb(170, 250, 196)}};
}

Layers Evo() {
  // A violet crystal with a lit face, and a small one beside it.
  return {
      {{{0.72f, 0.08f}, {0.9f, 0.3f}, {0.86f, 0.56f}, {0.7f, 0.62f}, {0.6f, 0.3f}},
       Rgb(120, 60, 190)},
      {{{0.44f, 0.04f}, {0.7f, 0.3f}, {0.7f, 0.76f}, {0.44f, 0.97f}, {0.2f, 0.76f}, {0.2f, 0.3f}},
       Rgb(150, 80, 230)},
      {{{0.44f, 0.04f}, {0.44f, 0.97f}, {0.2f, 0.76f}, {0.2f, 0.3f}}, Rgb(196, 140, 255)},
      {{{0.3f, 0.4f}, {0.36f, 0.42f}, {0.36f, 0.72f}, {0.3f, 0.7f}}, Rgb(236, 214, 255)}};
}

Layers Xp() {
  const Vector2 c{0.5f, 0.5f};
  return {{Star(c, 0.5f, 0.24f), Rgb(30, 90, 190)}, {Star(c, 0.4f, 0.19f), Rgb(80, 170, 255)}};
}

Layers Key() {
  // A golden key lying across: bow ring on the left, bit on the right.
  Layers out;
  Ring(out, {0.27f, 0.55f}, 0.23f, 0.11f, Rgb(214, 150, 24));
  out.push_back({Box(0.46f, 0.5f, 0.96f, 0.62f), Rgb(214, 150, 24)});
  out.push_back({Box(0.78f, 0.3f, 0.86f, 0.5f), Rgb(214, 150, 24)});
  out.push_back({Box(0.9f, 0.34f, 0.96f, 0.5f), Rgb(214, 150, 24)});
  out.push_back({Box(0.48f, 0.58f, 0.94f, 0.62f), Rgb(255, 214, 90)});
  return out;
}

Layers StarIcon() {
  const Vector2 c{0.5f, 0.48f};
  return {{Star(c, 0.52f, 0.25f), Rgb(220, 140, 10)},
          {Star(c, 0.42f, 0.2f), Rgb(255, 204, 40)},
          {Star({0.46f, 0.54f}, 0.16f, 0.08f), Rgb(255, 238, 150)}};
}

Layers Lock() {
  // A padlock: the shackle's arch over a golden body with a dark keyhole.
  Layers out;
  const Vector2 c{0.5f, 0.56f};
  constexpr int kArch = 10;
  for (int i = 0; i < kArch; ++i) {
    const float a0 = Mathf::PI * static_cast<float>(i) / kArch;
    const float a1 = Mathf::PI * static_cast<float>(i + 1) / kArch;
    out.push_back({{{c.x + std::cos(a0) * 0.18f, c.y + std::sin(a0) * 0.18f},
                    {c.x + std::cos(a0) * 0.28f, c.y + std::sin(a0) * 0.28f},
                    {c.x + std::cos(a1) * 0.28f, c.y + std::sin(a1) * 0.28f},
                    {c.x + std::cos(a1) * 0.18f, c.y + std::sin(a1) * 0.18f}},
                   Rgb(170, 176, 188)});
  }
  out.push_back({Box(0.22f, 0.44f, 0.32f, 0.56f), Rgb(170, 176, 188)});
  out.push_back({Box(0.68f, 0.44f, 0.78f, 0.56f), Rgb(170, 176, 188)});
  out.push_back({Box(0.14f, 0.04f, 0.86f, 0.5f), Rgb(196, 136, 20)});
  out.push_back({Box(0.14f, 0.4f, 0.86f, 0.5f), Rgb(246, 190, 50)});
  out.push_back({Ellipse({0.5f, 0.3f}, 0.08f, 0.08f), Rgb(50, 34, 10)});
  out.push_back({Box(0.47f, 0.12f, 0.53f, 0.3f), Rgb(50, 34, 10)});
  return out;
}

Layers Crown() {
  // Three points over a band, a gem on each, fanned from inside the band.
  const std::vector<Vector2> shape{{0.5f, 0.3f},  {0.06f, 0.14f}, {0.06f, 0.8f},
                                   {0.3f, 0.5f},  {0.5f, 0.92f},  {0.7f, 0.5f},
                                   {0.94f, 0.8f}, {0.94f, 0.14f}, {0.06f, 0.14f}};
  return {{shape, Rgb(226, 160, 16)},
          {Box(0.06f, 0.14f, 0.94f, 0.3f), Rgb(255, 206, 60)},
          {Ellipse({0.06f, 0.82f}, 0.06f, 0.06f), Rgb(255, 236, 150)},
          {Ellipse({0.5f, 0.94f}, 0.06f, 0.06f), Rgb(255, 236, 150)},
          {Ellipse({0.94f, 0.82f}, 0.06f, 0.06f), Rgb(255, 236, 150)},
          {Ellipse({0.5f, 0.22f}, 0.06f, 0.05f), Rgb(220, 40, 60)}};
}

Layers Needle() {
  // A kite from just below the hub to the top edge, a dark rim behind it, and the hub over its
  // foot.
  const Vector2 c{0.5f, 0.5f};
  return {{{{0.5f, 0.4f}, {0.58f, 0.53f}, {0.5f, 1.0f}, {0.42f, 0.53f}}, Rgb(80, 16, 16)},
          {{{0.5f, 0.43f}, {0.555f, 0.53f}, {0.5f, 0.975f}, {0.445f, 0.53f}}, Rgb(240, 64, 48)},
          {{{0.5f, 0.53f}, {0.525f, 0.55f}, {0.5f, 0.9f}}, Rgb(255, 150, 130)},
          {Ellipse(c, 0.075f, 0.075f), Rgb(40, 44, 60)},
          {Ellipse(c, 0.04f, 0.04f), Rgb(210, 214, 230)}};
}

Layers Chest() {
  // A wooden chest: the body, the rounded lid, gold bands and the lock plate.
  return {{Box(0.08f, 0.1f, 0.92f, 0.56f), Rgb(120, 70, 28)},
          {Box(0.12f, 0.14f, 0.88f, 0.52f), Rgb(170, 104, 44)},
          {Ellipse({0.5f, 0.58f}, 0.42f, 0.28f), Rgb(120, 70, 28)},
          {Ellipse({0.5f, 0.58f}, 0.38f, 0.24f), Rgb(196, 124, 56)},
          {Box(0.08f, 0.5f, 0.92f, 0.6f), Rgb(236, 180, 40)},
          {Box(0.26f, 0.1f, 0.34f, 0.84f), Rgb(236, 180, 40)},
          {Box(0.66f, 0.1f, 0.74f, 0.84f), Rgb(236, 180, 40)},
          {Box(0.42f, 0.36f, 0.58f, 0.6f), Rgb(255, 214, 90)},
          {Ellipse({0.5f, 0.46f}, 0.03f, 0.04f), Rgb(60, 36, 10)}};
}

Layers Farm() {
  // A field of seagrass: the sand bed and three rows of green blades.
  Layers out{{Ellipse({0.5f, 0.22f}, 0.48f, 0.2f), Rgb(196, 160, 96)},
             {Ellipse({0.5f, 0.24f}, 0.42f, 0.14f), Rgb(226, 196, 130)}};
  for (int i = 0; i < 5; ++i) {
    const float x = 0.18f + 0.16f * static_cast<float>(i);
    const float h = i % 2 ? 0.72f : 0.86f;
    out.push_back({{{x - 0.06f, 0.24f}, {x + 0.06f, 0.24f}, {x + 0.02f, h}}, Rgb(40, 140, 70)});
    out.push_back(
        {{{x - 0.02f, 0.24f}, {x + 0.03f, 0.24f}, {x + 0.01f, h - 0.08f}}, Rgb(110, 210, 120)});
  }
  return out;
}

Layers Land() {
  // An island in the sea: water, a sand ring, a green hill and a palm.
  return {{Ellipse({0.5f, 0.3f}, 0.5f, 0.26f), Rgb(40, 120, 200)},
          {Ellipse({0.5f, 0.32f}, 0.38f, 0.16f), Rgb(236, 210, 140)},
          {Ellipse({0.46f, 0.36f}, 0.28f, 0.12f), Rgb(70, 170, 80)},
          {Box(0.6f, 0.34f, 0.65f, 0.78f), Rgb(130, 84, 40)},
          {{{0.62f, 0.8f}, {0.36f, 0.66f}, {0.5f, 0.86f}}, Rgb(40, 150, 60)},
          {{{0.62f, 0.8f}, {0.9f, 0.66f}, {0.76f, 0.88f}}, Rgb(40, 150, 60)},
          {{{0.62f, 0.8f}, {0.6f, 0.98f}, {0.74f, 0.92f}}, Rgb(60, 180, 80)}};
}

Layers Quest() {
  // A task scroll: paper with two ticked lines and a red seal.
  Layers out{{Box(0.14f, 0.04f, 0.86f, 0.96f), Rgb(190, 160, 110)},
             {Box(0.18f, 0.08f, 0.82f, 0.92f), Rgb(250, 236, 200)}};
  for (int i = 0; i < 3; ++i) {
    const float y = 0.72f - 0.22f * static_cast<float>(i);
    out.push_back({Box(0.42f, y - 0.03f, 0.76f, y + 0.03f), Rgb(120, 100, 80)});
    if (i < 2) {
      out.push_back({{{0.24f, y}, {0.28f, y + 0.04f}, {0.31f, y - 0.02f}, {0.29f, y - 0.06f}},
                     Rgb(40, 160, 70)});
      out.push_back({{{0.31f, y - 0.02f}, {0.36f, y + 0.1f}, {0.4f, y + 0.07f}, {0.29f, y - 0.06f}},
                     Rgb(40, 160, 70)});
    }
  }
  out.push_back({Ellipse({0.7f, 0.18f}, 0.1f, 0.1f), Rgb(200, 40, 50)});
  return out;
}

// The words of a sprite's file name, lower case: "evo-materials" gives "evo" and "materials".
std::vector<std::string> Words(const std::string& sprite) {
  std::vector<std::string> words(1);
  for (std::size_t i = sprite.find_last_of('/') + 1; i < sprite.size(); ++i) {
    const auto c = static_cast<unsigned char>(sprite[i]);
    if (std::isalpha(c))
      words.back() += static_cast<char>(std::tolower(c));
    else if (!words.back().empty())
      words.emplace_back();
  }
  return words;
}

}  // namespace

SpriteIcons::Kind SpriteIcons::KindOf(const std::string& sprite) {
  constexpr std::pair<std::string_view, Kind> kWords[] = {
      {"coin", Kind::Coin},   {"coins", Kind::Coin},  {"food", Kind::Food},
      {"foods", Kind::Food},  {"buck", Kind::Bucks},  {"bucks", Kind::Bucks},
      {"gem", Kind::Bucks},   {"gems", Kind::Bucks},  {"evo", Kind::Evo},
      {"xp", Kind::Xp},       {"xpr", Kind::Xp},      {"key", Kind::Key},
      {"keys", Kind::Key},    {"star", Kind::Star},   {"stars", Kind::Star},
      {"lock", Kind::Lock},   {"crown", Kind::Crown}, {"needle", Kind::Needle},
      {"chest", Kind::Chest}, {"quest", Kind::Quest},
  };
  const auto words = Words(sprite);
  // A picture named as a background ("buy-bg-coin", "background-3") is the plate behind an
  // icon, not the icon.
  for (const std::string& word : words)
    if (word == "bg" || word == "background") return Kind::None;
  for (const std::string& word : words)
    for (const auto& [known, kind] : kWords)
      if (word == known) return kind;
  // Farm and land pictures are named by their id alone; their folder tells what they show.
  const auto slash = sprite.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : sprite.substr(0, slash);
  const auto endsWith = [&folder](std::string_view tail) {
    return folder.size() >= tail.size() &&
           folder.compare(folder.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (endsWith("/Farm")) return Kind::Farm;
  if (endsWith("/ProductLand")) return Kind::Land;
  return Kind::None;
}

std::vector<SpriteIcons::Layer> SpriteIcons::Layers(Kind kind) {
  switch (kind) {
    case Kind::Coin:
      return Coin();
    case Kind::Food:
      return Food();
    case Kind::Bucks:
      return Bucks();
    case Kind::Evo:
      return Evo();
    case Kind::Xp:
      return Xp();
    case Kind::Key:
      return Key();
    case Kind::Star:
      return StarIcon();
    case Kind::Lock:
      return Lock();
    case Kind::Crown:
      return Crown();
    case Kind::Needle:
      return Needle();
    case Kind::Chest:
      return Chest();
    case Kind::Farm:
      return Farm();
    case Kind::Land:
      return Land();
    case Kind::Quest:
      return Quest();
    case Kind::None:
      break;
  }
  return {};
}

}  // namespace engine
