#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Fades, disables or lets the pointer through a whole subtree of UI. Groups nest: alphas multiply,
// and any group that is not interactable (or does not block) turns that off below it, unless a
// group ignores its parents.
class CanvasGroup final : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool i);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool b) { blocksRaycasts_ = b; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool i);

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined state of the enabled groups on obj and above it.
  static State Combined(const class GameObject& obj);
  // The state below this object given the state above it.
  State Apply(const State& above) const;

  // A group added (it is enabled after its Awake), switched on or off, or made (not) interactable
  // changes what the elements below it see: counted as a hierarchy change, so that what they keep
  // (a button's look) is redone.
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
