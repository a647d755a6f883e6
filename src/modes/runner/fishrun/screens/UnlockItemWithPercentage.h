#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

// The end-of-level unlock: each showing brings the creature on offer 20 points nearer (an ad 40
// more); at 99 the player collects it. The first press of a button ends the panel's showing, so a
// second press cannot own the next creature or call the continuation twice.
class UnlockItemWithPercentage : public engine::Behaviour {
 public:
  static constexpr const char* kPackKey = "currentPackIndex";
  static constexpr const char* kPercentKey = "unlockPercentage";
  static constexpr const char* kAdPlacement = "RevealRewAd";
  static constexpr int _increaseAmount = 20;
  static constexpr float _duration = 2;

  // Opens the panel under a canvas; `onComplete` runs once, when the player goes on (or at once
  // when every creature on offer is owned).
  static void Open(engine::Transform* canvas, std::function<void()> onComplete);

  std::vector<int> allItemPack;  // the creatures on offer (shop item ids), in offer order
  engine::Handle<engine::Text> txtUnlockPercentage, txtName;
  engine::Handle<engine::Image> imgUnLocked;
  engine::Handle<engine::GameObject> btnReveal, btnNext, btnCollect, congratsGO;
  int _unlockPercentage = 0;
  int _currentPackIndex = -1;

  // Starts a showing; false when no creature is left (the continuation has run).
  bool Init(std::function<void()> onComplete);
  int GetIndex() const;
  void SetCurrentPackIndex();
  void RevealCallBack();
  void NextCallBack();
  void CollectCallBack();

 private:
  void Display(bool continueAfter);
  void Finish();
  std::function<void()> onComplete_;
  bool done_ = false;
};

}  // namespace Quakestride
