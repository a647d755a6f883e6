#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

// Layer names of the run (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the game names its own layers at start-up) and masks built from them.
class LayerMask {
 public:
  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, const std::string& name);
  // Mask of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
