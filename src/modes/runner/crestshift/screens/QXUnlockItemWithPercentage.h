#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

// One creature the unlock panel fills towards.
struct QXItemPack {
  std::string name;
  engine::Color color;
};

// The end-of-level unlock: every showing fills the next creature by 20 points (an ad reveals 20
// more); at 99 it is collected and the next one starts. It ends in the completion panel's way on,
// once, whichever button is pressed first.
class QXUnlockItemWithPercentage : public engine::Behaviour {
 public:
  static constexpr const char* UnlockPercentageKey = "unlockPercentage";
  static constexpr const char* NextPackIndexKey = "nextPackIndex";
  static constexpr const char* kRevealAd = "RevealRewAd";
  static constexpr int _increaseAmount = 20;
  static constexpr float _duration = 2;

  static std::vector<QXItemPack> Packs();
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Text> txtUnlockPercentage, txtName;
  engine::Handle<engine::Image> imgLocked, imgUnLocked;
  engine::Handle<engine::GameObject> btnReveal, btnNext, btnCollect;
  int _unlockPercentage = 0;
  int _nextPackIndex = 0;

  void OnEnable() override;
  void NextCallBack();
  void CollectCallBack();
  void RevealCallBack();
  void OnAdViewCompleteCallBack(bool success);
  static int GetUnlockPercentage();
  static void SaveUnlockPercentage(int value);

 private:
  void DisplayItemPack(bool shouldCallNext);
  void Finish();
  void ShowButtons(bool reveal, bool next, bool collect);
  bool opened_ = false;
  bool done_ = false;
};

}  // namespace Quakestride
