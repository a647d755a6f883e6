#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// One game slot of the map-progress strip: a fill image that fills over timeToFill seconds once
// started.
class ProgressFillBar : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent, int index);

  engine::Handle<engine::Image> progressImage;  // its own image when not set
  float timeToFill = 0.6f;
  bool fillImage = false;

  void Fill() { fillImage = true; }
  void FillMax();
  float fillAmount() const;

  void Start() override;
  void Update() override;
};

}  // namespace Tidebrawl
