/*
 * Builds the home rectangle and switches it on and off. The video, name and tap area all hang
 * under one panel object, so showing, hiding and the shown check work on that object alone. Build
 * leaves the panel hidden and the button without a listener.
 */
#include "src/services/crosspromo/CPMiniRectView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Tovrik {

using engine::Color;
using engine::RectTransform;
using engine::UiFactory;

CPMiniRectView& CPMiniRectView::Build(engine::Transform& parent) {
  engine::GameObject& root = UiFactory::CreateElement("CPMiniRectView", &parent);
  RectTransform::Of(root).Stretch();
  engine::Image& panel = UiFactory::CreateImage("CPPanel", &root.transform(),
                                                Color::FromRGBA8(0, 0, 0, 200), {380, 300});
  RectTransform& panelRect = RectTransform::Of(panel.gameObject());
  panelRect.setAnchors({0, 0}, {0, 0});
  panelRect.setAnchoredPosition({220, 420});
  engine::Image& surface =
      UiFactory::CreateImage("VideoSurface", &panel.transform(), Color::black(), {360, 200});
  RectTransform::Of(surface.gameObject()).setAnchoredPosition({0, 30});
  engine::Text& name = UiFactory::CreateText("GameName", &panel.transform(), "", 32, {360, 60});
  RectTransform::Of(name.gameObject()).setAnchoredPosition({0, -110});
  engine::Button& button = UiFactory::CreateButton("AdButton", &panel.transform(), "", {380, 300});
  // The button is as large as the panel, 380 by 300, so its image is made transparent to leave the
  // video and the name visible.
  if (auto* image = button.gameObject().GetComponent<engine::Image>())
    image->setColor(Color::clear());

  CPMiniRectView& view = root.AddComponent<CPMiniRectView>();
  view.CPPanel = panel.gameObject().handle();
  view.crossPromoMiniRawImage = surface.handle<engine::Image>();
  view.gameName = name.handle<engine::Text>();
  view.onClickAdButton = button.handle<engine::Button>();
  // The panel is switched off, not root, so the object that holds this component is left as it is.
  panel.gameObject().SetActive(false);
  return view;
}

void CPMiniRectView::SetComponentsON() {
  if (engine::GameObject* panel = CPPanel.get()) panel->SetActive(true);
}

void CPMiniRectView::SetComponentsOFF() {
  if (engine::GameObject* panel = CPPanel.get()) panel->SetActive(false);
  // Hiding the panel does not deactivate root, where this component lives, so its coroutines are
  // ended explicitly.
  StopAllCoroutines();
}

// Needed before a new entry's listener is added: listeners add up, and one tap would otherwise
// also run the previous entry's.
void CPMiniRectView::ClearPreviousCrossPromoData() {
  if (engine::Button* button = onClickAdButton.get()) button->onClick.RemoveAllListeners();
}

bool CPMiniRectView::shown() const {
  const engine::GameObject* panel = CPPanel.get();
  // A panel that no longer exists counts as not shown.
  return panel && panel->activeSelf();
}

}  // namespace Tovrik
