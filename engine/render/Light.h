#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A directional light shining along its transform's forward. Meshes are flat shaded by the first
// active light (ambient plus diffuse); without a light they get a default light from above.
class Light : public Component {
 public:
  bool enabled = true;
  Color color = Color::white();
  float intensity = 1.0f;

  bool isActiveAndEnabled() const;
  Vector3 direction() const;

 protected:
  void OnAttached() override;
};

}  // namespace engine
