#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tovrik {

// The own star-rating panel of the home screen (panel 13, made anew each time it opens): five
// stars, Accept (usable once a star is chosen), Later and Never, driven by the panel's own copy of
// RateGame.
class RatingPanel {
 public:
  static constexpr int kPanelId = 13;
  static constexpr int kStars = 5;

  static engine::GameObject& Build(engine::Transform* parent);
  // Registers the panel with the home's panel registry and the rating steps with nothing else.
  static void Register();
};

}  // namespace Tovrik
