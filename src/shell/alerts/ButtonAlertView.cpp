/*
 * Makes a numbered alert button and turns its click into a report to the manager. Start connects
 * the click to Report, which needs the popup above it for the tag and for closing.
 */
#include "src/shell/alerts/ButtonAlertView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "src/shell/alerts/AlertView.h"
#include "src/shell/alerts/AlertViewManager.h"
#include "src/shell/format/ShellUi.h"

engine::GameObject& ButtonAlertView::Build(engine::Transform* parent) {
  engine::Button& button = ShellUi::CaptionButton("Button", parent, {0, 0}, {240, 110}, "");
  auto& size = button.gameObject().AddComponent<engine::LayoutElement>();
  size.setPreferredWidth(240);
  size.setPreferredHeight(110);
  button.gameObject().AddComponent<ButtonAlertView>();
  return button.gameObject();
}

void ButtonAlertView::Start() {
  // Keeps a repeated Start from adding a second listener, which would report one press twice.
  if (bound_) return;
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { Report(); });
    bound_ = true;
  }
}

void ButtonAlertView::Report() {
  // The popup is found and its tag reported before it is destroyed, so listeners still run while
  // it exists.
  AlertView* popup = gameObject().GetComponentInParent<AlertView>();
  if (auto* manager = AlertViewManager::sharedManager())
    manager->AlertViewCallBack(index, popup ? popup->alertTag : manager->tag);
  if (popup) popup->DestroyPanel();
}
