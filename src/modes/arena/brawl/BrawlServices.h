#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace Tidebrawl {

// What only the Brawl arena uses of the layers below it, beside the mode services every mode
// gets (Tovrik::ModeServices): the arena plays inside the home scene, so its result screens go on
// the home's game canvas, under the home's rating panel. The app fills it when it registers the
// arena (BrawlSetup::Register).
class BrawlServices {
 public:
  virtual ~BrawlServices() = default;

  // The canvas the result screens go on.
  virtual engine::Transform* GameCanvas() = 0;
  // The rating panel stays above a result screen just created.
  virtual void KeepRatingPanelOnTop() = 0;
};

}  // namespace Tidebrawl
