/*
 * Puts the battle's overlay together in code and moves its commentary line between a hidden and a
 * shown height. Build creates the objects and keeps handles to them, and Start wires the cross
 * button through its handle. LoadComentry and HideComentry both go through Slide, while closing is
 * handed to the battle's manager.
 */
#include "src/village/battle/FightDragonHud.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/battle/FightManager.h"

FightDragonHud& FightDragonHud::Build(engine::Transform* canvas) {
  engine::GameObject& root = ShellUi::Fill("FightDragonHud", canvas);
  auto& hud = root.AddComponent<FightDragonHud>();
  engine::GameObject& line =
      ShellUi::Rect("lblComentry", &root.transform(), {0, kHiddenY}, {1000, 90});
  ShellUi::AddImage(line, engine::Color{0, 0, 0, 0.55f}).setRaycastTarget(false);
  engine::Text& text = ShellUi::Label("Text", &line.transform(), {0, 0}, {980, 80}, "", 40);
  text.setColor(engine::Color::white());
  hud.lblComentry = text.handle<engine::Text>();
  hud.btnCross = ShellUi::CaptionButton("btnCross", &root.transform(), {450, 700}, {130, 110}, "X")
                     .handle<engine::Button>();
  return hud;
}

void FightDragonHud::Start() {
  if (auto* button = btnCross.get()) button->onClick.AddListener([this] { CrossCallBack(); });
}

void FightDragonHud::Slide(float toY) {
  auto* text = lblComentry.get();
  if (!text) return;
  // The text's parent is the dark line behind it, so moving the parent carries both.
  engine::GameObject& line = text->gameObject().transform().parent()->gameObject();
  // A hide may begin while a show is still running; without the kill, two tweens would write the
  // same position.
  engine::DOTween::Kill(line);
  engine::RectTransform* rect = &engine::RectTransform::Of(line);
  // The tween is targeted at the line so that the kill above, and the manager's on leaving, can
  // find it.
  engine::DOTween::To([rect] { return rect->anchoredPosition(); },
                      [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); },
                      engine::Vector2{0, toY}, kSlideSeconds)
      .SetTarget(line);
}

void FightDragonHud::LoadComentry(const std::string& strComentry) {
  if (auto* text = lblComentry.get()) text->setText(strComentry);
  Slide(kShownY);
}

void FightDragonHud::HideComentry() {
  Slide(kHiddenY);
}

void FightDragonHud::CrossCallBack() {
  if (auto* manager = FightManager::sharedManager()) manager->CrossCallBack();
}
