#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AnimPreFabsList;

namespace Tidebrawl {

// Builds the Brawl creatures from the game's creature models (AnimPreFabsList): the selected
// creature for the player, one catalogue model per bot. Each model is dressed for the arena: the
// root carries the body trigger and the rigid body, its first child is the visual (what turns and
// grows), a solid hull child meets the boats, and a label child reads the name and level.
class CreatureFactory {
 public:
  static constexpr engine::Color kKillFxColor{1.0f, 0.25f, 0.2f, 1};
  static constexpr engine::Color kDashFxColor{0.7f, 0.95f, 1.0f, 1};
  static constexpr engine::Color kLevelUpFxColor{1.0f, 0.85f, 0.2f, 1};
  static constexpr float kBodyRadius = 2.5f;
  static constexpr int kHullLayer = 9;
  static constexpr float kModelScale = 4.0f;
  static constexpr int kPlainBotProductId = 2800;

  // The player's model of the selected creature, with no parent (a scene root).
  static engine::GameObject& GetRunningAnimObject();
  // A bot: an inactive model of `model` under the parent, with a kinematic body, the tags "Bot"
  // and "BotEatCollider", a bot controller and a label reading the name and level.
  static engine::GameObject& GetBotObject(int ageLevel, engine::Transform* parent, int model,
                                          const std::string& name);
  // The bot models there are: the creature models of the catalogue.
  static int BotModelCount();
  // An inactive effect object under the parent.
  static engine::Handle<engine::GameObject> MakeEffect(const std::string& name,
                                                       engine::Transform* parent,
                                                       engine::Color color);

 private:
  // A plain model (no catalogue to draw from): a shark of the colour.
  static engine::GameObject& Model(const std::string& name, engine::Transform* parent,
                                   engine::Color color, const std::string& tag);
  // The arena's parts on a model whose first child is its visual.
  static engine::GameObject& Dress(engine::GameObject& root, const std::string& name,
                                   const std::string& tag);
  // The tag, the arena size and the body colliders (the body trigger, the solid hull child).
  static void DressBody(engine::GameObject& root, const std::string& tag);
  // The name and level label over a creature.
  static engine::GameObject& MakeLabel(engine::Transform* parent);
  static void Swim(engine::GameObject& root);
  // Gives the model factory the arena's body, label and controller for the bots it builds.
  static void InstallBotParts(AnimPreFabsList& models);
};

}  // namespace Tidebrawl
