#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The material properties of an object's renderer that the effect behaviours animate: textures
// by slot ("_MainTex", "_ShadowTex" ...), texture offsets and scales by slot, named floats and
// colours, and the emission switch. The placeholder renderer draws flat colours, so these are
// kept for the effects and read by whoever draws or checks them.
class MaterialBlock : public engine::Component {
 public:
  std::map<std::string, std::string> textures;
  std::map<std::string, engine::Vector2> textureOffsets;
  std::map<std::string, engine::Vector2> textureScales;
  std::map<std::string, float> floats;
  std::map<std::string, engine::Color> colors;
  bool emission = false;

  // The block on the object, added when it has none (a private copy for this object).
  static MaterialBlock& On(engine::GameObject& object);

  engine::Vector2 GetTextureOffset(const std::string& slot) const;
  engine::Color GetColor(const std::string& name) const;
};
