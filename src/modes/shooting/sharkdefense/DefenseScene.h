#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace wall_keep {

// Builds scene "Wall_Keep": the field between the two towers, the unit templates, the level
// layouts (gates and look lines), the camera, the managers and the screens.
class DefenseScene {
 public:
  static constexpr float kFieldLength = 18.0f;
  static constexpr int kLayouts = 4;

  static void Build(engine::Scene& scene);
  // The layout templates, in level order.
  static engine::GameObject& Layout(int index);
};

}  // namespace wall_keep
