#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine

// The user-name panel (panel 302): a text field for the player's name, submit and close.
//
// Submitting stores the typed name (the preference string "username") and closes the panel; the
// wallet is left as it is. A name that is the developer code word alone (DeveloperSettings, via
// AppDelegate::GetCurrentDeveloperMode) is the developer mode that sets the coins to 100,000,000;
// the code-word forms with a level number set the Sniper level there. The typed name is never
// written to the log.
class PanelUser : public engine::Behaviour {
 public:
  static constexpr int kDeveloperCoins = 100000000;
  static constexpr const char* kEmptyPlaceholder = "Enter user name";

  // The panel template (registered for panel 302).
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::InputField> ifUserName;
  engine::Handle<engine::Text> txtPlaceHolde;  // the field's placeholder
  engine::Handle<engine::Button> btnSubmit, btnCross;
  std::string strUserName;  // the name being edited

  void Start() override;

  // strUserName = the stored name; the placeholder shows it, or "Enter user name" when empty.
  void InitCurrentUser();
  // The field was selected: it is filled with the stored name.
  void OnSelectCallBack(const std::string& text);
  // The edit ended: strUserName and the placeholder take the edited text.
  void OnEndEditCallBack(const std::string& userName);
  void SubmitCallBack();
  // Closes the panel.
  void CrossCallBack();
};
