#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Quakestride {

// The transform runner's screen pieces: a card panel, a filled bar and a banner word.
class QXScreenParts {
 public:
  static const engine::Color kGold;
  static const engine::Color kCard;

  // A dimmed full-screen panel with a card in its middle; returns the card.
  static engine::GameObject& Panel(const std::string& name, engine::Transform* parent,
                                   engine::Vector2 cardSize, const std::string& title);
  // A horizontal bar that fills from the left; returns its fill image.
  static engine::Image& Bar(const std::string& name, engine::Transform* parent,
                            engine::Vector2 position, engine::Vector2 size, engine::Color fill);
  static engine::GameObject& Banner(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 position, const std::string& text, int size,
                                    engine::Color color);
};

}  // namespace Quakestride
