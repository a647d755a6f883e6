#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class ProductData;

// The companion of the creature detail panel (on the same object): rewrites the level text, the
// level-up price and the button states after a level-up or an evolve, and plays the age change
// when an evolve moved the creature into its next age (adult from level 11, legendary from 21):
// the evolve effect, a shake and a spin of the model, and after 1.5 s the showcase's model of the
// new age in its place.
class ProductUpgradeFight : public engine::Behaviour {
 public:
  static constexpr float kAgeSwapSeconds = 1.5f;

  static ProductUpgradeFight* Instance();
  static ProductUpgradeFight* SharedManager() { return Instance(); }

  int currentAgeLevel = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AssignMyProductInfo(const ProductData& productData, bool isInStartPanel);
  void SetButtonActive(const ProductData& productData);
  // The age change, when the shown creature's level is now the adult or the legendary level.
  void EvolveFXVisual();
  // The age change, whatever the level.
  void EvolveFXMethod();
  // True from the start of an age change until its model swap.
  bool ageChangeRunning() const { return ageChangeRunning_; }
  // Gives the showcase the model of the creature's age now when the age change did not get to it
  // (the panel closes first).
  void FinishAgeChange();

 private:
  static engine::Routine UpdateProduct(engine::Handle<ProductUpgradeFight> self);
  bool ageChangeRunning_ = false;
};
