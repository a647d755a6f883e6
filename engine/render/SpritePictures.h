#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/MeshPicture.h"
#include "engine/render/SpriteMeshResolver.h"

namespace engine {

// The sprites the UI draws as pictures of models: the run's resolver (set by the game at start-up;
// none draws every sprite as before) and the pictures made so far, one per sprite name.
class SpritePictures {
 public:
  void SetResolver(std::shared_ptr<SpriteMeshResolver> resolver);
  bool hasResolver() const { return resolver_ != nullptr; }
  // The picture of a sprite, made on first use; null when the resolver does not know the sprite
  // (asked again next time: what it knows may grow once the game's data is loaded).
  const MeshPicture* Find(const std::string& sprite);

 private:
  std::shared_ptr<SpriteMeshResolver> resolver_;
  std::unordered_map<std::string, std::shared_ptr<const MeshPicture>> pictures_;
};

}  // namespace engine
