#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

// A named picture, set on scene objects.
struct LocalizationImageSet {
  std::string Name;
  std::string Image;  // sprite resource name
};

// Swaps its image for the picture of the device language: entry 1 on a Chinese (simplified)
// system, entry 2 on a Chinese (traditional) one, entry 0 otherwise and whenever the list has no
// entry at that index. Its own image is taken when none is set.
class LocalizationReplacer : public engine::Behaviour {
 public:
  engine::Handle<engine::Image> MyImage;
  std::vector<LocalizationImageSet> localizationDatas;

  void Start() override;
  // The index of the entry for a system language.
  static std::size_t EntryFor(const std::string& systemLanguage);
};
