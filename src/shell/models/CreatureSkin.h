#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// The skin of a creature model (the material of its body mesh): the texture set on it
// ("_MainTex", a path such as "Animal/2808/2808a") and the creature's base colour. Setting a
// texture tints every mesh of the model for that age.
class CreatureSkin : public engine::Component {
 public:
  engine::Color baseColor = engine::Color::white();

  const std::string& mainTexture() const { return mainTexture_; }
  void SetMainTexture(const std::string& path);

 private:
  std::string mainTexture_;
};
