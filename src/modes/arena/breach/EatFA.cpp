/*
 * Eats small prey on touch: it shows a score pop-up where the prey was, plays the attack animation
 * and destroys the prey. No points are added here.
 */
#include "src/modes/arena/breach/EatFA.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/screens/PlayerUI.h"

namespace Reefgulp {

void EatFA::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& prey = other.gameObject();
  if (!prey.CompareTag("SmallFish") && !prey.CompareTag("Min")) return;
  // The pop-up goes on the round's own pop-up layer, where the player's points show.
  if (auto* manager = GameManagerFA::Instance())
    if (auto* player = manager->player.get())
      if (auto* ui = player->ui())
        ui->PopScoreText(prey.transform().position(), pop,
                         engine::Color::FromRGBA8(255, 120, 120, 255));
  // A missing manager, player or UI only skips the pop-up; the prey is still eaten.
  if (auto* a = anim.get()) a->SetTrigger("Attack");
  // Destroyed last, after the pop-up has read its position.
  engine::GameObject::Destroy(prey);
}

}  // namespace Reefgulp
