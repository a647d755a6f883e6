/*
 * Derives a tone and a shape from the sprite name alone, so a name looks the same in every run.
 */
#include "engine/render/SpritePlaceholders.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace engine {

Color SpritePlaceholders::ColorOf(const std::string& sprite) {
  if (sprite.empty()) return Color::white();
  // FNV-1a over the bytes of the name; the unsigned product wraps modulo 2^32.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : sprite) {
    h ^= c;
    h *= 16777619u;
  }
  auto channel = [](std::uint32_t bits) {
    // A byte of 0 gives 0.55 and 255 gives 0.95, so no channel is dark.
    return 0.55f + 0.4f * static_cast<float>(bits & 0xff) / 255.0f;
  };
  return {channel(h), channel(h >> 8), channel(h >> 16), 1};
}

SpritePlaceholders::Shape SpritePlaceholders::ShapeOf(const std::string& sprite) {
  std::string lower = sprite;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"circle", "round", "dot", "ball"})
    if (lower.find(word) != std::string::npos) return Shape::Ellipse;
  return Shape::Rect;
}

}  // namespace engine
