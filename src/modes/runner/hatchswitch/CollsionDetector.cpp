/*
 * Turns what a hero touches into points, levels, growth and death. OnTriggerEnter sorts contacts
 * by tag; food raises CollectableCount first, and Scale and TextureUpdate then read the new count
 * to choose between growth, a speed-up and a plain pulse. The count is also copied into the GM.
 * Death goes through GM::Reset, whose GameOver flag then shuts out later contacts of both heroes.
 */
#include "src/modes/runner/hatchswitch/CollsionDetector.h"

#include <spdlog/spdlog.h>

#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/KEnemy.h"
#include "src/modes/runner/hatchswitch/SM.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"

namespace Beatlaw {

namespace {
void SetChildActive(engine::GameObject& obj, int index, bool active) {
  engine::Transform& t = obj.transform();
  if (index < t.childCount())
    t.children()[static_cast<std::size_t>(index)]->gameObject().SetActive(active);
}
}  // namespace

// GM::StartIt enables this component, and that brings up the label's canvas, which the scene build
// left hidden.
void CollsionDetector::OnEnable() {
  if (LevelText)
    if (engine::Transform* label = LevelText->transform().parent())
      label->gameObject().SetActive(true);
}

bool CollsionDetector::Eats(const engine::GameObject& food) const {
  return Type == eType::Hero1 ? food.CompareTag("Bird") : food.CompareTag("Dino");
}

void CollsionDetector::OnTriggerEnter(engine::Collider& other) {
  // What one hero used up in this step (a gem between both) is gone for the other.
  if (!enabled() || !other.enabled()) return;
  GM* gm = GM::Instance();
  if (gm && gm->GameOver) return;
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("Gem")) {
    SM::Play(&SM::Gem);
    SetChildActive(obj, 0, false);
    other.setEnabled(false);
    if (UI* ui = UI::Instance()) ui->IncreasePoints(1);
    SetChildActive(obj, 1, true);
    return;
  }
  if (Eats(obj)) {
    SM::Play(Type == eType::Hero1 ? &SM::Colleactable1 : &SM::Colleactable2);
    ColleactableIncreae(1);
    other.setEnabled(false);
    if (gm) (Type == eType::Hero1 ? gm->BirdLevel : gm->DinoLevel) = CollectableCount;
    PlayAttack();
    Scale(ScaleAmmount);
    TextureUpdate();
    SetChildActive(obj, 0, false);
    return;
  }
  // Here only lava (second hero) and spikes (both heroes) matter. Tanks, ice and choppers fall
  // through, as EndDetector deals with them.
  if (obj.CompareTag("Enemy")) {
    auto* enemy = obj.GetComponent<KEnemy>();
    if (!enemy) return;
    if (enemy->EnemyType == eEnemyType::Lava && Type == eType::Hero2) {
      SM::Play(&SM::LavaDead);
      Die();
    } else if (enemy->EnemyType == eEnemyType::Spike) {
      SM::Play(&SM::SpikeDead);
      Die();
    }
  }
}

void CollsionDetector::PlayAttack() {
  if (anim) anim->SetTrigger("Attack");
}

void CollsionDetector::Die() {
  GM* gm = GM::Instance();
  // Reset sets GameOver, so if both heroes hit spikes the second one stops here and plays no death
  // move.
  if (gm && (gm->GameOver || gm->GameEnd)) return;
  spdlog::info("[hatchswitch] hero {} died at level {}", Type == eType::Hero1 ? 1 : 2,
               CollectableCount);
  if (anim) anim->SetTrigger("isDied");
  if (gm) gm->Reset();
}

void CollsionDetector::ColleactableIncreae(int ammount) {
  CollectableCount += ammount;
  if (LevelText) LevelText->setText(std::to_string(CollectableCount));
  UiScale();
}

void CollsionDetector::UiScale() {
  if (!LevelText) return;
  engine::Transform* label = LevelText->transform().parent();
  if (!label) return;
  // Completing the running punch first puts the label back at its rest size, so quick eats don't
  // pile up.
  engine::DOKill(*label, true);
  engine::DOPunchScale(*label, {0.01199038f, 0.005194166f, 0.00530899f}, 0.2f, 10, 1)
      .SetTarget(*label);
}

void CollsionDetector::Grow(float ammount, float seconds) {
  if (!growth) return;
  // Every growth starts from the size the model has now and ends `ammount` above it.
  const float from = growth->localScale().x;
  targetScale_ = from + ammount;
  engine::DOScale(*growth, targetScale_, seconds)
      .SetEase(engine::Ease::InBounce)
      .SetTarget(*growth);
}

// The test for more than 1 also keeps out level 0, which is a multiple of 5 too. EndDetector can
// add several levels at once, so a multiple may be jumped: 4 plus 3 is 7 and grows nothing.
void CollsionDetector::Scale(float ammount) {
  if (CollectableCount > 1 && CollectableCount % 5 == 0) Grow(ammount, 0.3f);
}

void CollsionDetector::TextureUpdate() {
  if (CollectableCount > 0 && CollectableCount % 10 == 0) {
    SpeedUp(kTenthSpeedUp);
    Scale(kTenthGrowth);
    SM::Play(&SM::Evolve);
    if (EvolveVFX) {
      EvolveVFX->SetActive(true);
      // A tween with an empty setter serves as a one-second timer. The handle is checked because
      // the glow may be gone by then.
      engine::DOValue(0, 1, 1, [](float) {}).SetTarget(*EvolveVFX).OnComplete([h = EvolveVFX] {
        if (h) h->SetActive(false);
      });
    }
    return;
  }
  ScaleNormal(kPulse);
}

void CollsionDetector::ScaleNormal(float ammount) {
  if (!pulse) return;
  engine::Transform& t = *pulse;
  // A pulse starts and ends at the model's resting size, also when it cuts the last one short.
  engine::DOKill(t);
  // From a rest of 1, kPulse takes the model to 1.15 in 0.2 seconds and back to 1 in 0.1. Reading
  // the current scale instead would let interrupted pulses add up.
  const float rest = pulseRest_;
  engine::DOScale(t, rest + ammount, 0.2f)
      .SetEase(engine::Ease::InBounce)
      .SetTarget(t)
      .OnComplete([h = t.handle<engine::Transform>(), rest] {
        if (h) engine::DOScale(*h, rest, 0.1f).SetTarget(*h);
      });
}

void CollsionDetector::SpeedUp(float ammount) {
  if (GM* gm = GM::Instance())
    if (gm->p) gm->p->MaxSpeed += ammount;
}

}  // namespace Beatlaw
