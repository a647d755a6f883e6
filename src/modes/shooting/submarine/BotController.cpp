/*
 * Drives the enemy vehicle by tweening its visual root. Start finds the Player on the same object
 * and has to run before Initialize, which sets the spline follower going and launches the Behave
 * coroutine. Behave picks a swerve or a ram after each pause, and a ram calls Impact from inside
 * its sequence to deal the damage and bring the model back.
 */
#include "src/modes/shooting/submarine/BotController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/MeshView.h"
#include "engine/scene/SplineFollower.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/Player.h"

namespace Dunetrail {

namespace {
engine::Random& Rng() {
  return engine::Process::Current().random();
}
// A missing bot, manager or human counts as dead, so Behave ends rather than acting without a
// target.
bool AnyDead(const Player* bot) {
  GameManager* manager = GameManager::Instance();
  const Player* human = manager ? manager->player.get() : nullptr;
  return !bot || bot->isDead || !human || human->isDead;
}
}  // namespace

Player* BotController::botPlayer() const {
  return botPlayer_.get();
}

void BotController::Start() {
  if (auto* player = gameObject().GetComponent<Player>()) botPlayer_ = player->handle<Player>();
  if (materials.empty()) return;
  // One colour is drawn before the loop so that all the renderers match; the empty list has
  // already returned, as there would be nothing to index.
  const engine::Color look =
      materials[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(materials.size())))];
  for (auto& renderer : meshRenderers)
    if (auto* mesh = renderer.get()) mesh->color = look;
}

void BotController::Initialize() {
  // A second call would start another Behave beside the first and double the rate of moves.
  if (initialized_) return;
  initialized_ = true;
  if (Player* bot = botPlayer())
    if (auto* follower = bot->splineFollower.get()) follower->follow = true;
  StartCoroutine(Behave());
}

engine::Routine BotController::Behave() {
  co_await engine::WaitForSeconds(1.0f);
  // Tested after each pause, so a death during the wait ends the loop before another move is
  // chosen.
  while (!AnyDead(botPlayer())) {
    if (Rng().Value() < kSwerveChance)
      SpeedUp();
    else
      Bump();
    co_await engine::WaitForSeconds(Rng().Range(3.0f, 5.0f));
  }
}

void BotController::Update() {
  if (!initialized_) return;
  if (engine::Process::Current().Get<engine::Input>().GetKeyDown(engine::KeyCode::B)) Bump();
}

void BotController::SpeedUp() {
  Player* bot = botPlayer();
  engine::Transform* model = bot ? bot->visualRoot() : nullptr;
  if (!model || bot->isDying()) return;
  // Half of the swerves end at x 0, the others at a random point from -0.5 to 0.
  const float back = Rng().Value() < 0.5f ? 0.0f : Rng().Range(-0.5f, 0.0f);
  auto swerve = engine::DOTween::Sequence();
  swerve.Append(engine::DOLocalMoveX(*model, 1, 2))
      .Append(engine::DOLocalMoveX(*model, back, 1.5f))
      .SetTarget(*model);
}

void BotController::Bump() {
  Player* bot = botPlayer();
  GameManager* manager = GameManager::Instance();
  Player* human = manager ? manager->player.get() : nullptr;
  engine::Transform* model = bot ? bot->visualRoot() : nullptr;
  if (!model || bot->isDying() || !human || human->isDead) return;
  // Drops a swerve or an earlier ram still running, so that two sequences don't pull at the same
  // x; the angles are then reset because a killed tween leaves them part-way.
  engine::DOKill(*model);
  model->setLocalEulerAngles({});
  auto ram = engine::DOTween::Sequence();
  // Kept in a field because Impact has to reach it. It runs from 1.5 s to 2.75 s, so the impact at
  // 2.125 s falls halfway through, just as the z move ends (1.775 + 0.35).
  ramMove_ = engine::DOLocalMoveX(*model, 1, 1.25f);
  ram.Append(engine::DOLocalMoveX(*model, -1, 1.5f))
      .Append(ramMove_)
      .Join(engine::DOLocalRotate(*model, {0, 7, 0}, 0.025f))
      .Insert(1.525f, engine::DOLocalRotate(*model, {0, -25, 0}, 0.25f))
      .Insert(1.775f, engine::DOLocalRotate(*model, {0, 0, 0}, 0.1f))
      .Insert(1.775f, engine::DOLocalMoveZ(*model, -2.5f, 0.35f))
      .InsertCallback(kRamImpact,
                      [self = handle<BotController>()] {
                        // The controller may be gone by the time the callback runs, so it is
                        // looked up again through its handle.
                        if (BotController* c = self.get()) c->Impact();
                      })
      .SetTarget(*model);
}

void BotController::Impact() {
  Player* bot = botPlayer();
  engine::Transform* model = bot ? bot->visualRoot() : nullptr;
  if (!model) return;
  ramMove_.Kill();
  auto turn = engine::DOTween::Sequence();
  turn.Append(engine::DOLocalRotate(*model, {0, 15, 0}, 0.1f))
      .Append(engine::DOLocalRotate(*model, {0, 0, 0}, 0.1f))
      .SetTarget(*model);
  engine::DOLocalMoveX(*model, 0, 2).SetTarget(*model);
  // A ram that was under way when the enemy died deals no damage.
  if (bot->health > 0) bot->DealDamage();
  // The lambda holds the Player's handle and not the controller, and checks it again, since the
  // vehicle can be destroyed during the 0.25 s return.
  engine::DOLocalMoveZ(*model, 0, 0.25f).SetTarget(*model).OnComplete([self = botPlayer_] {
    Player* p = self.get();
    if (!p) return;
    if (auto* collider = p->modelCollider.get()) collider->SetActive(true);
    if (auto* fx = p->hitFX.get()) fx->SetActive(false);
  });
}

}  // namespace Dunetrail
