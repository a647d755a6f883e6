/*
 * Plays the helper's attack on a fixed schedule. EnumAttack starts the chase, sends the helper
 * across and later reports the win, while tween callbacks drop the mine and start ExplodeBot
 * alongside it. The win depends on the waits alone, so it is reported even when the helper or the
 * mine is missing.
 */
#include "src/modes/shooting/submarine/PlayerHelper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/UIManager.h"

namespace {
constexpr float kBlastForce = 50.0f;
constexpr float kBlastRadius = 10.0f;

// Lists a transform and all its descendants, parents first.
void Collect(engine::Transform& t, std::vector<engine::Transform*>& out) {
  out.push_back(&t);
  for (engine::Transform* child : t.children()) Collect(*child, out);
}
}  // namespace

void PlayerHelper::Attack() {
  if (called_) return;
  called_ = true;
  StartCoroutine(EnumAttack());
}

engine::Routine PlayerHelper::EnumAttack() {
  co_await engine::WaitForSeconds(1.0f);
  if (auto* ui = Dunetrail::UIManager::Instance()) ui->StartGame();
  co_await engine::WaitForSeconds(3.0f);
  if (engine::Transform* helper = helperSubmarine.get()) {
    // The helper arrives after 1 s and leaves while the mine drops for 0.25 s. With the 0.2 s in
    // ExplodeBot, the parts fly about 1.45 s into the 4 s wait below, which leaves time to see
    // them before the enemy is hidden.
    engine::DOLocalMoveX(*helper, 0, 1)
        .SetTarget(*helper)
        .OnComplete([self = handle<PlayerHelper>()] {
          PlayerHelper* p = self.get();
          if (!p) return;
          if (engine::Transform* h = p->helperSubmarine.get())
            engine::DOLocalMoveX(*h, 10, 5).SetTarget(*h);
          Longsight::Mine* m = p->mine.get();
          if (!m) return;
          m->gameObject().SetActive(true);
          engine::DOLocalMoveY(m->transform(), -0.5f, 0.25f)
              .SetTarget(m->transform())
              .OnComplete([self] {
                if (PlayerHelper* q = self.get()) q->StartCoroutine(q->ExplodeBot());
              });
        });
  }
  co_await engine::WaitForSeconds(4.0f);
  if (engine::GameObject* enemy = bot.get()) enemy->SetActive(false);
  // GameManager ignores this win if the player's vehicle has already taken its fatal hit.
  if (auto* manager = Dunetrail::GameManager::Instance())
    manager->GameOver(Dunetrail::ResultType::SUCCEED);
}

engine::Routine PlayerHelper::ExplodeBot() {
  if (Longsight::Mine* m = mine.get()) m->Blast();
  co_await engine::WaitForSeconds(0.2f);
  engine::Transform* wreck = botSubmarine.get();
  if (!wreck) co_return;
  std::vector<engine::Transform*> parts;
  Collect(*wreck, parts);
  for (engine::Transform* part : parts) {
    // Each transform, the root included, gets a body of its own so the parts can move separately;
    // the force is centred on the part itself, not on the mine.
    auto& body = part->gameObject().AddComponent<engine::Rigidbody>();
    body.AddExplosionForce(kBlastForce, part->position(), kBlastRadius);
  }
}
