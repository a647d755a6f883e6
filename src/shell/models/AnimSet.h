#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"

// Swaps the walk animation of the creature object it is placed on: before the first frame it loads
// the clip "Animal/Animations/<productID>/<productID>@wlk" from the packaged assets and puts it in
// place of the clip named "wlk" of the object's animation overrides.
class AnimSet : public engine::Behaviour {
 public:
  std::string productID = "2824b";
  std::string loadPath;
  // The object's animation overrides: clip name -> the clip played in its place.
  std::map<std::string, std::string> animatorOverrideController;

  void Start() override;

 private:
  // The clip's name when its file ships in the packaged assets, else empty.
  static std::string LoadClip(const std::string& path);
};
