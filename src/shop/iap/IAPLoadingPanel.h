#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace IAP {

// The shop's "purchase under way" spinner: a full-screen veil with an image turning 5 degrees a
// frame. While it shows, nothing below it can be pressed.
class IAPLoadingPanel : public engine::Behaviour {
 public:
  static IAPLoadingPanel& Build(engine::Transform* parent);

  engine::Handle<engine::Image> loadingImage;

  void Update() override;
};

}  // namespace IAP
