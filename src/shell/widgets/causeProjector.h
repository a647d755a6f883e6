#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shell/widgets/MaterialBlock.h"

// Plays a caustics flip-book on its projector: every frame "_MainTex" shows texture number
// floor(time x FramesPerSecond) mod count.
class causeProjector : public engine::Behaviour {
 public:
  float FramesPerSecond = 30;
  std::vector<std::string> causticsTextures;

  void Start() override;
  void Update() override;

 private:
  engine::Handle<MaterialBlock> projector_;
};
