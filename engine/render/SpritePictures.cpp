/*
 * Makes a sprite's picture from the resolver's mesh on the first lookup and keeps it under the
 * sprite's name until another resolver is set.
 */
#include "engine/render/SpritePictures.h"

#include <utility>

namespace engine {

void SpritePictures::SetResolver(std::shared_ptr<SpriteMeshResolver> resolver) {
  resolver_ = std::move(resolver);
  // Pointers that Find handed out earlier dangle from here on.
  pictures_.clear();
}

const MeshPicture* SpritePictures::Find(const std::string& sprite) {
  if (!resolver_ || sprite.empty()) return nullptr;
  if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second.get();
  std::optional<SpriteMesh> found = resolver_->Resolve(sprite);
  if (!found || !found->mesh) return nullptr;
  auto picture = std::make_shared<const MeshPicture>(*found->mesh, found->stretch, found->color);
  return pictures_.emplace(sprite, std::move(picture)).first->second.get();
}

}  // namespace engine
