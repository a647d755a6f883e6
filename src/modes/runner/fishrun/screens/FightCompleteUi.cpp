/*
 * Builds the level-complete screen and leads from it to the next level or home. Start hides the
 * screen and listens for the level's end; Show then reveals the root and its card, and enabling
 * the card makes EndSceneUI pay the reward. Both exits share left_, so only the first press of
 * either button counts.
 */
#include "src/modes/runner/fishrun/screens/FightCompleteUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/screens/EndSceneUI.h"
#include "src/modes/runner/fishrun/screens/UnlockItemWithPercentage.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

engine::GameObject& FightCompleteUi::Build(engine::Transform* canvas) {
  engine::GameObject& root = ShellUi::Fill("FightCompleteUi", canvas);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.55f});
  engine::GameObject& card = ShellUi::Rect("Card", &root.transform(), {0, 60}, {900, 900});
  ShellUi::AddImage(card, engine::Color::FromRGBA8(16, 52, 92, 245));
  ShellUi::Label("Title", &card.transform(), {0, 330}, {860, 140}, "LEVEL COMPLETE", 84)
      .setColor(engine::Color::white());
  ShellUi::Label("RewardCaption", &card.transform(), {0, 150}, {860, 90}, "REWARD", 52)
      .setColor(engine::Color::white());
  engine::Text& coins =
      ShellUi::Label("CoinText", &card.transform(), {0, 40}, {860, 140}, "0", 120);
  coins.setColor(engine::Color::FromRGBA8(255, 214, 70));
  // The card pays when it first shows, so it waits hidden until the level ends.
  card.SetActive(false);
  // Added while the card is inactive, so its OnEnable waits for the first show; on an active card
  // the payout could run during the build.
  auto& end = card.AddComponent<EndSceneUI>();
  end.CoinText = coins.handle<engine::Text>();
  auto& ui = root.AddComponent<FightCompleteUi>();
  engine::Button& next =
      ShellUi::CaptionButton("btnNext", &card.transform(), {0, -170}, {600, 150}, "NEXT");
  // The listener holds a handle, so a click after the screen is gone does nothing.
  next.onClick.AddListener([h = ui.handle<FightCompleteUi>()] {
    if (h) h->LoadLevel();
  });
  engine::Button& home =
      ShellUi::CaptionButton("btnHome", &card.transform(), {0, -340}, {600, 130}, "HOME");
  home.onClick.AddListener([h = ui.handle<FightCompleteUi>()] {
    if (!h || h->left_) return;
    // Set before the level advances, so a second press, or NEXT after HOME, can't move it on
    // twice.
    h->left_ = true;
    // The finished level counts: the next visit plays the next one.
    if (GameManager* manager = GameManager::Instance()) manager->AdvanceLevel();
    if (RunnerContext::Current().HasServices()) RunnerContext::Current().services().GoHome();
  });
  return root;
}

void FightCompleteUi::Start() {
  // The root is hidden here and not in Build, since Start has to run for the listener to be added.
  gameObject().SetActive(false);
  if (GameManager* manager = GameManager::Instance())
    listener_ = manager->OnLevelEndEvent.Add([h = handle<FightCompleteUi>()] {
      if (h) h->Show();
    });
}

void FightCompleteUi::OnDestroy() {
  // The manager may already be gone when the scene is torn down.
  if (GameManager* manager = GameManager::Instance()) manager->OnLevelEndEvent.Remove(listener_);
}

void FightCompleteUi::Show() {
  gameObject().SetActive(true);
  // Build hid the card separately, so showing the root alone would leave only the dimmed
  // background.
  if (engine::Transform* card = transform().Find("Card")) card->gameObject().SetActive(true);
}

void FightCompleteUi::LoadLevel() {
  if (left_) return;
  left_ = true;
  // Captures nothing, so it can be called later even if this screen no longer exists.
  auto next = [] {
    if (GameManager* manager = GameManager::Instance()) manager->NextLevelLoad();
  };
  // From the second level on, the creature unlock comes between the levels.
  if (GameManager::GetCurrentLevel() >= kUnlockFromLevel && transform().parent()) {
    // The unlock screen takes over the step to the next level by receiving it as a callback;
    // calling it here as well would advance twice. Without a parent to open it on, the level loads
    // directly.
    UnlockItemWithPercentage::Open(transform().parent(), next);
    return;
  }
  next();
}

}  // namespace Quakestride
