/*
 * Builds the fail panel and drives it. Build puts the component on the panel's root; Start hides
 * that root and subscribes to the manager's fail event, which later brings it back through
 * EnableUi. From there the player either retries through Reset or leaves through QXHomeButton.
 */
#include "src/modes/runner/crestshift/screens/QXLevelFailUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/screens/QXHomeButton.h"
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

engine::GameObject& QXLevelFailUi::Build(engine::Transform* parent) {
  engine::GameObject& card = QXScreenParts::Panel("EndUi", parent, {900, 760}, "LEVEL FAILED");
  engine::GameObject& root = card.transform().parent()->gameObject();
  ShellUi::Label("Hint", &card.transform(), {0, 120}, {820, 90}, "Pick the right form!", 50)
      .setColor(engine::Color::white());
  // Added to the root and not the card, because EnableUi switches the component's own object and
  // so the whole panel.
  auto& fail = root.AddComponent<QXLevelFailUi>();
  engine::Button& retry =
      ShellUi::CaptionButton("btnRetry", &card.transform(), {0, -60}, {600, 140}, "RETRY");
  retry.onClick.AddListener([h = fail.handle<QXLevelFailUi>()] {
    if (h) h->Reset();
  });
  engine::Button& back =
      ShellUi::CaptionButton("btnHome", &card.transform(), {0, -240}, {600, 120}, "RUNNER");
  back.onClick.AddListener([] { QXHomeButton::home(); });
  return root;
}

void QXLevelFailUi::Start() {
  // Build returns the root still active; it is hidden here, in the same step that subscribes, and
  // stays so until the level fails.
  gameObject().SetActive(false);
  if (QXGameManager* manager = QXGameManager::Instance())
    listener_ = manager->OnLevelFailEvent.AddListener([h = handle<QXLevelFailUi>()] {
      if (h) h->EnableUi();
    });
}

void QXLevelFailUi::OnDestroy() {
  // The manager may already be gone when the scene is torn down, and then there is no event left
  // to unsubscribe from.
  if (QXGameManager* manager = QXGameManager::Instance())
    manager->OnLevelFailEvent.RemoveListener(listener_);
}

void QXLevelFailUi::EnableUi() {
  gameObject().SetActive(true);
}

void QXLevelFailUi::Reset() {
  // A quick second press would otherwise request the scene load twice. The flag is never cleared,
  // as the reload replaces this panel.
  if (left_) return;
  left_ = true;
  // Nothing of the failed attempt outlives it.
  engine::DOTween::KillAll();
  engine::Process::Current().scenes().LoadScene(QXGameManager::kSceneName);
}

}  // namespace Quakestride
