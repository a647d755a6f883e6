#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The claim panel of the ad-for-coins gift (panel 108), opened by the offer when the scene has no
// sound manager of its own. It shows "+N" + "Coins", counts the player's amount up by the gift over
// DestroyTimer seconds and flies the coins to it. It credits nothing: the offer has already paid
// the gift when the video ended; this panel only shows it. When the coins land it closes the
// offer, and it destroys itself DestroyTimer seconds later.
class AdRewardClaim : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);

  float DestroyTimer = 2.0f;
  int ResourceType = 1;
  int ResourceValue = 0;
  engine::Handle<engine::Text> txtResourcesAmount, txtCurrentResourcesAmount;
  engine::Handle<engine::RectTransform> imgResourceImage, imageOwnedResources;
  engine::Handle<engine::GameObject> imgGlow;

  // Starts the panel once ResourceType and ResourceValue are set; a second call does nothing.
  void Assign();
  bool landed() const { return landed_; }

 private:
  void OnLanded();
  bool assigned_ = false;
  bool landed_ = false;
};
