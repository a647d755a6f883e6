#pragma once

namespace Longsight {

// The Sniper mode's preference keys, resource folders and start values.
struct Constants {
  static constexpr const char* LSLevel = "LSLevel";
  static constexpr const char* SubmarineLevel = "SubmarineLevel";
  static constexpr const char* animal = "Animal/";
  static constexpr const char* animalIcon = "Animal/Icon/";
  static constexpr const char* loadSnipeScene = "LoadSnipe";
  static constexpr int LevelStartNo = 109399;
};

}  // namespace Longsight
