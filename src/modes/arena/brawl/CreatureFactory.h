#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// Builds the Brawl creatures from placeholder models: a root carrying the body trigger and the
// rigid body, its first child the visual (what turns and grows), a solid hull child that meets
// the boats, and the label. Stands in for the creature model factory's arena part.
class CreatureFactory {
 public:
  static constexpr engine::Color kKillFxColor{1.0f, 0.25f, 0.2f, 1};
  static constexpr engine::Color kDashFxColor{0.7f, 0.95f, 1.0f, 1};
  static constexpr engine::Color kLevelUpFxColor{1.0f, 0.85f, 0.2f, 1};
  static constexpr float kBodyRadius = 2.5f;
  static constexpr int kHullLayer = 9;

  // The player's model of the selected creature, with no parent (a scene root).
  static engine::GameObject& GetRunningAnimObject();
  // A bot: an inactive model of `model` under the parent, with a kinematic body, the tags "Bot"
  // and "BotEatCollider", a bot controller and a label reading the name and level.
  static engine::GameObject& GetBotObject(int ageLevel, engine::Transform* parent, int model,
                                          const std::string& name);
  static int BotModelCount();
  // An inactive effect object under the parent.
  static engine::Handle<engine::GameObject> MakeEffect(const std::string& name,
                                                       engine::Transform* parent,
                                                       engine::Color color);

 private:
  static engine::GameObject& Model(const std::string& name, engine::Transform* parent,
                                   engine::Color color, const std::string& tag);
};

}  // namespace Tidebrawl
