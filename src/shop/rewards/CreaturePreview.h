#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The live 3D picture of a creature in a reward panel (the board's best reward, the three-box best
// prize, a creature won on the wheel or in a box). The world is drawn below every screen, so the
// panel leaves a window open in its backdrop (Backdrop) and the creature's low-poly model, on a
// preview stage (RenderTextureContainer), stands in front of the camera right behind that window,
// sized to it, turning slowly. While a preview shows, the home's own creatures step out of sight.
// The stage goes with the preview.
class CreaturePreview : public engine::Behaviour {
 public:
  // How far in front of the camera the stage stands, in world units.
  static constexpr float kDistance = 3.0f;
  // The share of the window's smaller side that the model's length takes.
  static constexpr float kFill = 1.5f;
  static constexpr float kTurnSeconds = 6.0f;

  // The backdrop of a full-screen panel in colour, as four bands round a window at centre (panel
  // units) of size. Returns the window (it catches taps), closed (covered in the backdrop's
  // colour) until it is opened.
  static engine::GameObject& Backdrop(engine::Transform* panel, engine::Vector2 centre,
                                      engine::Vector2 size, engine::Color color);
  // Opens the window (with its frame) onto whatever the screens below show there.
  static void Open(engine::GameObject& window);
  // Opens the window and shows the creature in it; the preview lives on the window.
  static CreaturePreview& Show(engine::GameObject& window, int productId);
  // The preview shown in the window, null when none.
  static CreaturePreview* Of(engine::GameObject& window);

  int productId() const { return productId_; }
  engine::GameObject* stage() const { return stage_.get(); }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Follow();
  void HideHome(bool hide);
  engine::Handle<engine::GameObject> stage_;
  std::array<engine::Handle<engine::GameObject>, 2> hidden_;
  // Whether this preview asked the arena start panel to step aside (given back once).
  bool steppedAside_ = false;
  int productId_ = 0;
};
