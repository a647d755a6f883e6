#pragma once

#include <memory>
#include <vector>

#include "engine/render/SpritePictures.h"

namespace engine {

class Camera;
class MeshView;
class Light;

// The cameras, mesh views and lights of the run, in order of creation (a process singleton). The
// components add themselves when attached; destroyed ones drop out on the next walk. It also holds
// the sprites the UI draws as pictures of models.
class RenderRegistry {
 public:
  void Add(Camera& camera);
  void Add(MeshView& view);
  void Add(Light& light);

  // The live entries (pruning the destroyed ones), including inactive ones.
  std::vector<Camera*> cameras();
  std::vector<MeshView*> meshViews();
  std::vector<Light*> lights();

  SpritePictures& spritePictures() { return spritePictures_; }

 private:
  std::vector<std::weak_ptr<Camera>> cameras_;
  std::vector<std::weak_ptr<MeshView>> views_;
  std::vector<std::weak_ptr<Light>> lights_;
  SpritePictures spritePictures_;
};

}  // namespace engine
