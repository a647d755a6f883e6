#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, the one that is on cannot be
// clicked off.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool a) { allowSwitchOff_ = a; }
  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Add(Toggle& t);
  void Remove(Toggle& t);
  // `t` was turned on: turn the others off.
  void NotifyToggleOn(Toggle& t, bool notify);
  std::vector<Toggle*> Live() const;

  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
