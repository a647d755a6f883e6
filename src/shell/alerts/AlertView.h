#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// One alert popup: title and message labels, a row of numbered buttons and an exit button that
// closes it without a report. The popup remembers the tag it was created under, so a press is
// reported with its own tag even when a newer popup is open.
class AlertView : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  engine::Handle<engine::Text> txtTitle;
  engine::Handle<engine::Text> txtDescription;
  engine::Handle<engine::GameObject> btnContainer;
  Template btnPrefabs;  // one button (carries a ButtonAlertView and a label); built-in when unset
  engine::Handle<engine::Button> btnExitAlertView;
  int btnIndex = 1;  // number of the next added button
  int alertTag = 0;  // the tag the popup was created under

  // The built-in popup template.
  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;

  void InitilizeAlertView(const std::string& texTitle, const std::string& description);
  // Adds a button with that caption, numbered 1, 2, 3 ... in the order added; null on failure.
  engine::GameObject* AddButtonWithTitle(const std::string& buttonTitle);
  void DestroyPanel();
};
