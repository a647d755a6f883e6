/*
 * Holds an on/off state, mirrors it in a graphic and leaves turning off the other toggles to the
 * group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g ? g->handle<Graphic>() : Handle<Graphic>();
  ShowGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
  if (auto* old = group_.get()) old->Remove(*this);
  group_ = g ? g->handle<ToggleGroup>() : Handle<ToggleGroup>();
  if (g) {
    g->Add(*this);
    // Joining while on switches the group's other toggles off.
    if (isOn_) g->NotifyToggleOn(*this, true);
  }
}

void Toggle::setIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last one on in a group that does not allow it stays on.
  if (!on && g && !g->allowSwitchOff() && g->ActiveToggle() == this) return;
  isOn_ = on;
  ShowGraphic();
  // isOn_ is already set here, so listeners called by the group see the new state; the others go
  // off before this toggle's own event fires.
  if (on && g) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (auto* g = group_.get()) g->Remove(*this);
}

}  // namespace engine
