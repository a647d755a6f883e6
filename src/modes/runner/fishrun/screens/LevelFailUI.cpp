/*
 * Builds the failure card hidden behind the run and shows it when the game manager reports a
 * failed level. Start hides the object and subscribes, and OnDestroy unsubscribes with the id kept
 * from that subscription. Retry and Home share one flag, so the first of them to be pressed
 * decides how the screen is left and later presses do nothing.
 */
#include "src/modes/runner/fishrun/screens/LevelFailUI.h"

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

engine::GameObject& LevelFailUI::Build(engine::Transform* canvas) {
  engine::GameObject& root = ShellUi::Fill("LevelFailUI", canvas);
  ShellUi::AddImage(root, engine::Color{0.25f, 0, 0, 0.55f});
  engine::GameObject& card = ShellUi::Rect("Card", &root.transform(), {0, 60}, {900, 700});
  ShellUi::AddImage(card, engine::Color::FromRGBA8(70, 20, 30, 245));
  ShellUi::Label("Title", &card.transform(), {0, 230}, {860, 140}, "LEVEL FAILED", 84)
      .setColor(engine::Color::white());
  auto& ui = root.AddComponent<LevelFailUI>();
  engine::Button& retry =
      ShellUi::CaptionButton("btnRetry", &card.transform(), {0, 0}, {600, 150}, "RETRY");
  retry.onClick.AddListener([h = ui.handle<LevelFailUI>()] {
    if (h) h->Reload();
  });
  engine::Button& home =
      ShellUi::CaptionButton("btnHome", &card.transform(), {0, -190}, {600, 130}, "HOME");
  home.onClick.AddListener([h = ui.handle<LevelFailUI>()] {
    if (!h || h->left_) return;
    h->left_ = true;
    if (RunnerContext::Current().HasServices()) RunnerContext::Current().services().GoHome();
  });
  return root;
}

void LevelFailUI::Start() {
  gameObject().SetActive(false);
  if (GameManager* manager = GameManager::Instance())
    listener_ = manager->OnLevelFailEvent.Add([h = gameObject().handle<engine::GameObject>()] {
      if (h) h->SetActive(true);
    });
}

void LevelFailUI::OnDestroy() {
  if (GameManager* manager = GameManager::Instance()) manager->OnLevelFailEvent.Remove(listener_);
}

void LevelFailUI::Reload() {
  if (left_) return;
  left_ = true;
  // Running tweens can hold raw pointers to objects of this scene, as the side buttons' slides do,
  // so they are stopped before the load replaces it.
  engine::DOTween::KillAll();
  engine::Process::Current().scenes().LoadScene(GameManager::kSceneName);
}

}  // namespace Quakestride
