#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class FighterObjects;

// The node of one fighter on the battle field: the creature's body (named with the fighter key),
// its name, level badge and health bar. The body moves for the attacks; the node stays in its slot.
class FighterNode : public engine::Behaviour {
 public:
  static constexpr int kHealthMultiplier = 10;  // health is shown ten times larger

  engine::Handle<engine::GameObject> fighterHolder;
  engine::Handle<engine::GameObject> bodyFighter;
  engine::Handle<engine::Image> imgProgressBarBack, imgProgressBar, imgLevelShow;
  engine::Handle<engine::Text> lblHealth, lblLevel, lblName;

  // A node in a slot of the battle field.
  static FighterNode& Build(engine::Transform* parent, engine::Vector2 slot, const char* key);

  void LoadFighter(FighterObjects& fighterObjects);
  // Turns the body towards the other side (true) or away from it.
  void SetRotation(bool isOwned);
  void updateProgressBar();

  FighterObjects* fighter() const { return fighterObjects_; }
  engine::RectTransform* body() const;
  engine::Vector2 origin() const { return origin_; }
  bool facingOpponents() const { return facingOpponents_; }

 private:
  FighterObjects* fighterObjects_ = nullptr;
  engine::Vector2 origin_{};
  bool facingOpponents_ = true;
};
