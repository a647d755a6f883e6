/*
 * Turns a vehicle's trigger contacts into a bump effect, a counted side contact or the end of the
 * chase, between its start and its end. The tag of the object touched picks the case, and side
 * contacts go on to SideContact, which compares the two vehicles.
 */
#include "src/modes/shooting/submarine/PlayerCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/shooting/submarine/GameCanvas.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/Player.h"
#include "src/modes/shooting/submarine/UIManager.h"
#include "src/modes/shooting/submarine/screens/GameView.h"

namespace Dunetrail {

void PlayerCollider::OnTriggerEnter(engine::Collider& other) {
  GameManager* manager = GameManager::Instance();
  Player* self = player.get();
  if (!manager || !self || !manager->isGameStarted || manager->isGameOver) return;
  const engine::GameObject& obj = other.gameObject();
  if (self->isHuman() && !obj.CompareTag("tube"))
    if (auto* fx = bumpFx.get()) fx->SetActive(true);
  if (obj.CompareTag("PlayerRight") || obj.CompareTag("PlayerLeft")) {
    SideContact(other);
  } else if (obj.CompareTag("Finish")) {
    // Skips the wreck animation: Dead ends the chase at once.
    self->Dead();
  }
}

void PlayerCollider::SideContact(engine::Collider& other) {
  auto* otherSensor = other.gameObject().GetComponentInParent<PlayerCollider>();
  Player* self = player.get();
  Player* rival = otherSensor ? otherSensor->player.get() : nullptr;
  // Contacts with the vehicle's own sides, or with a side that leads to no vehicle, are not
  // counted.
  if (!rival || rival == self) return;
  // Both sensors of a meeting see it; the faster vehicle's own sensor counts it, once. Equal
  // speeds count nothing.
  if (self->currentFollowSpeed() <= rival->currentFollowSpeed()) return;
  // At 50 against 45, the sensor of the vehicle at 50 gets here and the other returns above. The
  // bot's count is kept too but not displayed.
  ++self->killCount;
  if (!self->isHuman()) return;
  UIManager* ui = UIManager::Instance();
  GameCanvas* canvas = ui ? ui->gameCanvas.get() : nullptr;
  if (canvas && canvas->gameView) canvas->gameView->SetKillCount(self->killCount);
}

}  // namespace Dunetrail
