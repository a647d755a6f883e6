/*
 * Tracks member toggles through handles and switches the others off when one turns on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Live() const {
  // A separate list, so a callback that adds or removes a toggle does not disturb the loop running
  // over it.
  std::vector<Toggle*> out;
  for (auto& h : toggles_)
    if (Toggle* t = h.get()) out.push_back(t);
  return out;
}

void ToggleGroup::Add(Toggle& t) {
  for (auto& h : toggles_)
    if (h.get() == &t) return;
  toggles_.push_back(t.handle<Toggle>());
}

void ToggleGroup::Remove(Toggle& t) {
  std::erase_if(toggles_, [&t](const Handle<Toggle>& h) { return !h || h.get() == &t; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Live())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (Toggle* t : Live()) t->Set(false, notify);
  allowSwitchOff_ = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  bool old = allowSwitchOff_;
  // Toggle::Set refuses to turn off the group's first active toggle unless this is allowed. If A
  // is listed before B and B turns on, A would otherwise stay on too.
  allowSwitchOff_ = true;
  for (Toggle* t : Live())
    if (t != &on) t->Set(false, notify);
  allowSwitchOff_ = old;
}

}  // namespace engine
