/*
 * Passes the player's game events on to the HUD: texts, kill feed, bite flash and progress strip.
 * Displays are reached through handles that are checked before use, so a HUD without one of them
 * skips that part. Pop-ups and flashes end through coroutines, so callers only need to start them.
 */
#include "src/modes/arena/breach/screens/PlayerUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/screens/KillFeed.h"
#include "src/modes/arena/breach/screens/PlayerProgressUI.h"
#include "src/shell/format/ShellUi.h"

namespace Reefgulp {

void PlayerUI::PopScoreText(const engine::Vector3& pos, const std::string& text,
                            engine::Color color) {
  engine::Transform* parent = popParent.get();
  engine::Camera* cam = engine::Camera::main();
  if (!parent || !cam) return;
  const engine::Vector3 screen = cam->WorldToScreenPoint(pos);
  if (screen.z <= 0) return;  // behind the camera
  auto& parentRect = engine::RectTransform::Of(parent->gameObject());
  // Labels are placed from the parent's centre, so the screen point is made relative to it: with
  // the centre at (540, 960), a point at (600, 1000) becomes (60, 40).
  const engine::Vector2 at = engine::Vector2{screen.x, screen.y} - parentRect.screenRect().center();
  engine::Text& label = ShellUi::Label("PopScore", parent, at, {260, 70}, text, 44);
  label.setColor(color);
  engine::GameObject& obj = label.gameObject();
  // The handle is a parameter, not a capture, because a coroutine copies its parameters into its
  // frame, while the lambda object is gone before the wait ends. It is looked up again afterwards
  // in case the label was destroyed meanwhile.
  StartCoroutine([](engine::Handle<engine::GameObject> pop) -> engine::Routine {
    co_await engine::WaitForSeconds(kPopSeconds);
    if (auto* p = pop.get()) engine::GameObject::Destroy(*p);
  }(obj.handle<engine::GameObject>()));
}

void PlayerUI::UpdateKillFeed(const std::string& killer, const std::string& killed) {
  if (auto* feed = killFeed.get()) feed->UpdateKillFeed(killer, killed);
}

void PlayerUI::UpdateKillTxt(int killCount) {
  if (auto* t = killCountTxt.get()) t->setText(std::to_string(killCount));
}

void PlayerUI::UpdateLevelTxt(int level) {
  if (auto* t = levelTxt.get()) t->setText(std::to_string(level));
}

void PlayerUI::DamageUI() {
  StartCoroutine(Flash());
}

engine::Routine PlayerUI::Flash() {
  if (auto* i = hitImage.get()) i->setAlpha(1);
  if (auto* i = scratchImage.get()) i->setAlpha(0.5f);
  // The image handles are resolved again after the wait, as a pointer taken before it could be
  // stale.
  co_await engine::WaitForSeconds(0.25f);
  if (auto* i = hitImage.get()) i->setAlpha(0);
  if (auto* i = scratchImage.get()) i->setAlpha(0);
}

// Each UpdateHealthUI call raises the length by one, which ends the loop: from 4 to a maximum of 6
// adds two hearts. Filling comes last so that it covers the new hearts too. A lower maximum
// removes none.
void PlayerUI::UpdateHealthBar(int health, int maxHealth) {
  if (auto* strip = progressUI.get()) {
    while (strip->healthBarLength < maxHealth) strip->UpdateHealthUI();
    strip->UpdateHealthBar(health);
  }
}

void PlayerUI::HideProgress() {
  if (auto* strip = progressUI.get()) strip->gameObject().SetActive(false);
}

}  // namespace Reefgulp
