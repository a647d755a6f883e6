#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class MeshView;
}  // namespace engine

namespace Stillfire {

// A fighter's hit look: every mesh of its body shows the damage colour for a moment, then its
// own colour again.
class DamageFlash : public engine::Behaviour {
 public:
  static constexpr engine::Color kDamageColor = engine::Color::FromRGBA8(255, 70, 60);

  // Flashes the meshes below `body` for `seconds` (a new hit restarts the time).
  void Flash(engine::GameObject& body, float seconds);
  bool flashing() const { return left_ > 0; }

  void Update() override;

 private:
  void Restore();
  struct Saved {
    engine::Handle<engine::MeshView> mesh;
    engine::Color color;
  };
  std::vector<Saved> saved_;
  float left_ = 0;
};

}  // namespace Stillfire
