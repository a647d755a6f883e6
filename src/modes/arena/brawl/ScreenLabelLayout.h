#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Tidebrawl {

class GameManager;
class ScreenLabel;

// Places the labels of the arena's label canvas, once a frame and in the order they were made:
// the game camera and the screen are looked up once for all of them. It lives on the label canvas
// and each label joins it when it is made (ScreenLabel::Create).
class ScreenLabelLayout : public engine::Behaviour {
 public:
  // The layout of a label canvas, added when missing.
  static ScreenLabelLayout& Of(engine::GameObject& canvas);
  void Add(ScreenLabel& label);
  // The off-screen indicators stop for good: targets off the screen show no edge marker (the
  // arena camera's shake asks for it).
  void StopIndicators() { indicatorsStopped_ = true; }
  bool indicatorsStopped() const { return indicatorsStopped_; }

  void LateUpdate() override;

 private:
  // The camera of a running match; none once it is over (the result screen is coming).
  engine::Camera* GameCamera();
  static void PrefetchLabel(const ScreenLabel* label);

  std::vector<engine::Handle<ScreenLabel>> labels_;
  // Looked up once and kept while they live: the match and its camera.
  engine::Handle<GameManager> manager_;
  engine::Handle<engine::Camera> camera_;
  bool indicatorsStopped_ = false;
};

}  // namespace Tidebrawl
