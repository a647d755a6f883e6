/*
 * Builds the strip, hides it at Start and shows it with a fresh wallet figure when the hub reports
 * the level's end. The Next button leads to Reload, which goes through the victory panel while its
 * reward is unpaid and loads the next scene directly otherwise. The scene name saved at Start
 * decides which level comes next.
 */
#include "src/modes/runner/tallyhorde/screens/CompleteUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/tallyhorde/CrowdPoints.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/TallyhordeLevels.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

CompleteUi& CompleteUi::Build(engine::Transform& parent) {
  engine::GameObject& root = ShellUi::Rect(kName, &parent, {0, -840}, {1080, 200});
  ShellUi::AddImage(root, engine::Color::FromRGBA8(20, 60, 110, 235));
  auto& ui = root.AddComponent<CompleteUi>();
  ShellUi::Label("txtWallet", &root.transform(), {-260, 40}, {480, 70}, "Runner coins", 44)
      .setColor(engine::Color::FromRGBA8(200, 225, 255));
  engine::Text& text =
      ShellUi::Label("txtCurrency", &root.transform(), {-260, -35}, {480, 90}, "0", 68);
  text.setColor(engine::Color::white());
  ui._currencyText = text.handle<engine::Text>();
  engine::Button& next =
      ShellUi::CaptionButton("btnNextLevel", &root.transform(), {300, 0}, {380, 130}, "Next level");
  // The listener keeps a handle, not a reference, so a click after the strip is gone does nothing.
  next.onClick.AddListener([self = ui.handle<CompleteUi>()] {
    if (CompleteUi* c = self.get()) c->Reload();
  });
  return ui;
}

void CompleteUi::Start() {
  auto& scenes = engine::Process::Current().scenes();
  if (scenes.hasActiveScene()) scene = scenes.activeScene().name();
  if (GameMangerCount* hub = GameMangerCount::Instance())
    hub->OnLevelEndEvent.AddListener([self = handle<CompleteUi>()] {
      if (CompleteUi* c = self.get()) {
        c->EnableObject();
        c->UpdateText();
      }
    });
  gameObject().SetActive(false);
}

void CompleteUi::EnableObject() {
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
}

void CompleteUi::UpdateText() {
  // The wallet as it stands once this level's points are paid with the victory panel's coins.
  const int points = CrowdPoints::Instance() ? CrowdPoints::Instance()->RewardValue : 0;
  // Only the text changes here, nothing is paid: a wallet of 120 with 15 points shows 135.
  if (engine::Text* text = _currencyText.get())
    text->setText(std::to_string(CrowdPoints::GetTotalCoin() + points));
}

std::string CompleteUi::NextLevelAfter(const std::string& scene) {
  // Scene 0 leads to scene 1, and any other name leads back to scene 0.
  return scene == TallyhordeLevels::SceneName(0) ? TallyhordeLevels::SceneName(1)
                                                 : TallyhordeLevels::SceneName(0);
}

void CompleteUi::Reload() {
  // The flag is never reset, so a second tap cannot pay or load again.
  if (leaving_) return;
  leaving_ = true;
  engine::DOTween::KillAll();
  const std::string next = NextLevelAfter(scene);
  GameMangerCount* hub = GameMangerCount::Instance();
  LevelCompleteGlobal* panel = hub ? hub->_levelCompleteGlobal.get() : nullptr;
  // The level's reward is paid on the way: the panel pays once, then goes to the next level.
  if (panel && !panel->granted()) {
    panel->nextScene = next;
    panel->OnNextCallBack();
    // granted() is read again after the callback. True means the panel has paid and makes the move
    // itself, so loading here as well would be a second load; false falls through to the direct
    // load.
    if (panel->granted()) return;
  }
  engine::Process::Current().scenes().LoadScene(next);
}
