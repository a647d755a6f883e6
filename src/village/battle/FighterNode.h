#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class FighterObjects;

// The node of one fighter on the battle field. In the world it stands in its slot, with the
// creature's own model under fighterHolder (the model moves for the attacks; the node stays); on
// the battle canvas, over the slot, its body label (named with the fighter key), its level badge
// and its health bar.
class FighterNode : public engine::Behaviour {
 public:
  static constexpr int kHealthMultiplier = 10;  // health is shown ten times larger
  // Where the labels stand, below the slot, in world units.
  static constexpr engine::Vector3 kLabelOffset{0, -0.42f, 0};
  // The holder's scale: the game's creature meshes are a quarter of the size the battle's model
  // scale and attack moves are laid out for.
  static constexpr float kHolderScale = 4;

  engine::Handle<engine::GameObject> fighterHolder;  // the model's parent (world)
  engine::Handle<engine::GameObject> animFighter;    // the creature's model
  engine::Handle<engine::GameObject> bodyFighter;    // the labels' root, named with the key
  engine::Handle<engine::Image> imgProgressBarBack, imgProgressBar, imgLevelShow;
  engine::Handle<engine::Text> lblHealth, lblLevel, lblName;
  engine::Vector3 animFighterBaseScale{0.25f, 0.25f, 0.25f};

  // A node in a slot of the world field, with its labels on the battle canvas.
  static FighterNode& Build(engine::Transform* field, engine::Transform* canvas,
                            engine::Vector3 slot, const char* key);

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void LoadFighter(FighterObjects& fighterObjects);
  // Turns the model about the up axis to 90 degrees (true: facing the opponents' side) or 270.
  void SetRotation(bool isOwned);
  void updateProgressBar();

  FighterObjects* fighter() const { return fighterObjects_; }
  engine::Transform* model() const;
  // The node's slot in the world.
  engine::Vector3 origin() const { return origin_; }
  bool facingOpponents() const { return facingOpponents_; }
  // The badge sprite of an element: "Images/Element/LevelBG/fighter-level-element-<id>".
  static std::string LevelBadgeSprite(int elementId);

 private:
  void PlaceLabels();

  FighterObjects* fighterObjects_ = nullptr;
  engine::Vector3 origin_{};
  bool facingOpponents_ = true;
};
