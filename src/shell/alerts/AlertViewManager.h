#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shell/alerts/AlertCallback.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The home scene's alert facility: a caller asks for a popup under a numeric tag, fills its title
// and text, adds one button per choice and learns through `callBack` which button was pressed.
// One manager per scene; a second one destroys itself. There is no lazily created manager.
class AlertViewManager : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  // The scene's manager; null when none has woken in the current scene.
  static AlertViewManager* sharedManager();

  Template panelAlertView;   // the popup (carries an AlertView); the built-in popup when unset
  int tag = 0;               // tag of the most recently created popup
  int buttonClickIndex = 0;  // number of the last pressed button
  AlertCallback callBack;    // (tag, buttonIndex) of every press

  void Awake() override;

  // Stores the tag and creates a popup under the manager; null when the template failed.
  engine::GameObject* CreatePanelAlertView(int tag);
  // Reports a press of button `index` with the most recent tag.
  void AlertViewCallBack(int index);
  // Reports a press of button `index` of a popup created under `popupTag`.
  void AlertViewCallBack(int index, int popupTag);

  // A popup with a title, a text and one button per caption (the wallet's shortfall alerts).
  engine::GameObject* ShowAlert(int tag, const std::string& title, const std::string& text,
                                const std::vector<std::string>& buttons);
};
