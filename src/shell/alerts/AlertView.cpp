/*
 * Builds and fills one alert popup. Build makes the object tree and hands its labels, button row
 * and exit button to the view as handles; Start then wires the exit button, and the caller sets
 * the texts and adds buttons. The handles are tested before use, so a custom popup may lack some
 * of these parts.
 */
#include "src/shell/alerts/AlertView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/alerts/ButtonAlertView.h"
#include "src/shell/format/ShellUi.h"

engine::GameObject& AlertView::Build(engine::Transform* parent) {
  // A dimmed backdrop over the whole screen takes every press behind the popup.
  engine::GameObject& root = ShellUi::Fill("PanelAlertView", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f});
  auto& view = root.AddComponent<AlertView>();

  engine::GameObject& window = ShellUi::Rect("Window", &root.transform(), {0, 0}, {880, 620});
  ShellUi::AddImage(window, engine::Color::white());
  view.txtTitle = ShellUi::Label("Title", &window.transform(), {0, 220}, {800, 100}, "", 56)
                      .handle<engine::Text>();
  view.txtDescription =
      ShellUi::Label("Description", &window.transform(), {0, 40}, {800, 220}, "", 40)
          .handle<engine::Text>();
  engine::GameObject& row = ShellUi::Rect("Buttons", &window.transform(), {0, -200}, {800, 120});
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.setSpacing(30);
  layout.setChildAlignment(engine::TextAnchor::MiddleCenter);
  view.btnContainer = row.handle<engine::GameObject>();
  view.btnExitAlertView =
      ShellUi::CaptionButton("ExitButton", &window.transform(), {390, 260}, {90, 90}, "X")
          .handle<engine::Button>();
  return root;
}

// Wired here and not in Build, so a popup made from another template gets a working exit button
// too, provided it sets btnExitAlertView.
void AlertView::Start() {
  if (auto* exit = btnExitAlertView.get()) exit->onClick.AddListener([this] { DestroyPanel(); });
}

void AlertView::InitilizeAlertView(const std::string& texTitle, const std::string& description) {
  if (auto* title = txtTitle.get()) title->setText(texTitle);
  if (auto* text = txtDescription.get()) text->setText(description);
}

engine::GameObject* AlertView::AddButtonWithTitle(const std::string& buttonTitle) {
  // Without a button row the buttons go directly under the popup.
  engine::Transform* container = btnContainer ? &btnContainer->transform() : &transform();
  engine::GameObject& button =
      btnPrefabs ? btnPrefabs(container) : ButtonAlertView::Build(container);
  // The number is what a press reports. Captions "Buy" and "Cancel" on a new popup become 1 and 2,
  // on objects named Button1 and Button2.
  if (auto* number = button.GetComponent<ButtonAlertView>()) number->index = btnIndex;
  button.setName("Button" + std::to_string(btnIndex));
  if (auto* caption = button.GetComponentInChildren<engine::Text>(true))
    caption->setText(buttonTitle);
  // Raised only after both uses above, so number and object name agree.
  ++btnIndex;
  return &button;
}

void AlertView::DestroyPanel() {
  engine::GameObject::Destroy(gameObject());
}
