/*
 * Turns a screen drag into movement and fires at the nearest enemy without further input. `Update`
 * reads the pointer each frame and stores direction, speed and the `move` flag; `FixedUpdate` uses
 * them at the physics rate while the match runs. Each physics step first refreshes the target,
 * then shoots, then moves. Damage goes through the shield before health, and the last health point
 * starts a death that leaves the object alive for one more second so that it can report the loss.
 * `visual` must always refer to the drawn body, since loading, flashing and dying all work on it.
 */
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"
#include "src/modes/shooting/brawlshoot/DamageFlash.h"
#include "src/modes/shooting/brawlshoot/FighterHealthBar.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/PlayerBullet.h"
#include "src/modes/shooting/brawlshoot/SoundManagerShooter.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/shell/format/Helper.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shop/trial/CreatureTrial.h"

namespace Stillfire {

namespace {

// True from the first press until the game is over; without a manager nothing runs.
bool MatchRuns() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  return m && m->started && !m->gameOver;
}

}  // namespace

void playerControllerStillfire::Start() {
  LoadPlayer();
  health = maxhealth;
  healthBarUpdate();
}

void playerControllerStillfire::LoadPlayer() {
  // The lent creature while a trial runs (each match uses one of its loads), else the player's own
  // selected creature; without one the scene's body stays.
  engine::GameObject* holder = playerHolder.get();
  if (!holder) return;
  const CreatureTrial::Load load = CreatureTrial::TakeLoadedCreature();
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  engine::GameObject* model = load.trial ? &models.GetAnimObject(load.creatureId, 1, false, nullptr)
                                         : models.GetRunningAnimObject(false);
  // Leaving before the old body is destroyed keeps the creature visible when no model is
  // available.
  if (!model) return;
  model->transform().SetParent(&holder->transform(), false);
  model->transform().setLocalPosition({});
  model->transform().setLocalEulerAngles({});
  model->transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  if (auto* old = visual.get()) engine::GameObject::Destroy(*old);
  // The damage flash and the death both reach the body through this handle, so it has to follow
  // the swap.
  visual = model->handle<engine::GameObject>();
}

void playerControllerStillfire::Update() {
  HandlePlayerInput();
}

// This belongs in the per-frame update because button presses and releases are reported for a
// single frame, which a physics step could miss.
void playerControllerStillfire::HandlePlayerInput() {
  auto& input = engine::Process::Current().Get<engine::Input>();
  if (input.GetMouseButtonDown(0) && !Helper::IsPointerOverUIObject()) {
    mouseStartPos_ = input.mousePosition2D();
    GameManagerIdle* manager = GameManagerIdle::Instance();
    if (manager && !manager->started)
      if (UIManagerIdle* ui = UIManagerIdle::instance()) ui->StartGame();
  }
  if (input.GetMouseButton(0)) {
    const engine::Vector2 drag = input.mousePosition2D() - mouseStartPos_;
    const float length = drag.magnitude();
    // A drag of (6, 8) is exactly 10 pixels long and still walks at 3; one of (9, 12) is 15 long
    // and runs at 8 in the direction (0.6, 0, 0.8).
    speed = length > maxDragDistance ? runSpeed : walkSpeed;
    move = true;
    // Screen up becomes the arena's z axis. Dividing by the length makes the speed independent of
    // how far the drag goes, and a press that hasn't moved yet gives a zero direction instead of a
    // division by zero.
    targetDirection =
        length > 0 ? engine::Vector3{drag.x / length, 0, drag.y / length} : engine::Vector3{};
  }
  if (input.GetMouseButtonUp(0)) move = false;
}

void playerControllerStillfire::FixedUpdate() {
  if (!MatchRuns() || dead) return;
  const float dt = engine::Process::Current().clock().fixedDeltaTime();
  // The target is refreshed before the shot so that the shot never goes to an enemy that died or
  // left the reach since the last step. Both come before the test of `move`, so a standing
  // creature keeps firing.
  UpdateTargets();
  AutoShoot();
  if (!move) return;
  engine::Vector3 at = transform().position() + targetDirection * (speed * dt);
  // The arena's walls.
  at.x = std::clamp(at.x, -arenaHalfWidth, arenaHalfWidth);
  at.z = std::clamp(at.z, -arenaHalfDepth, arenaHalfDepth);
  transform().setPosition(at);
  // A zero direction has no facing, so the old rotation stays. Otherwise each step closes a
  // quarter of the remaining turn: 90 degrees off becomes 67.5, then about 50.6.
  if (targetDirection.magnitude() > 0)
    transform().setRotation(engine::Quaternion::Slerp(
        transform().rotation(), engine::Quaternion::LookRotation(targetDirection),
        rotationSmoothing));
}

void playerControllerStillfire::UpdateTargets() {
  // The enemies inside the reach, in the order they came in; dead ones and those that left drop
  // out.
  const engine::Vector3 at = transform().position();
  // The default reach is 0.08 * 75 = 6 world units. Pruning comes first and also drops handles of
  // destroyed enemies, which is why the pointers collected further down are not null.
  std::erase_if(enemies_, [&](const engine::Handle<BotControllerStillfire>& h) {
    BotControllerStillfire* bot = h.get();
    return !bot || bot->dead ||
           engine::Vector3::Distance(bot->transform().position(), at) > reach();
  });
  engine::GameObject* parent = engine::GameObject::Find("Enemies");
  if (parent)
    for (int i = 0; i < parent->transform().childCount(); ++i) {
      auto* bot =
          parent->transform().GetChild(i)->gameObject().GetComponent<BotControllerStillfire>();
      if (!bot || bot->dead || engine::Vector3::Distance(bot->transform().position(), at) > reach())
        continue;
      // An enemy already in the list isn't added again, so it keeps its place, and that place
      // decides between equal distances.
      const bool listed = std::any_of(enemies_.begin(), enemies_.end(),
                                      [bot](const auto& h) { return h.get() == bot; });
      if (!listed) enemies_.push_back(bot->handle<BotControllerStillfire>());
    }
  std::vector<BotControllerStillfire*> inside;
  for (const auto& h : enemies_) inside.push_back(h.get());
  BotControllerStillfire* closest = GetClosestEnemy(inside);
  // With nobody in reach the target is emptied, which silences `AutoShoot`.
  target_ = closest ? closest->handle<BotControllerStillfire>()
                    : engine::Handle<BotControllerStillfire>{};
}

BotControllerStillfire* playerControllerStillfire::GetClosestEnemy(
    const std::vector<BotControllerStillfire*>& enemies) const {
  BotControllerStillfire* best = nullptr;
  float bestDistance = 0;
  for (BotControllerStillfire* bot : enemies) {
    if (!bot) continue;
    const float d = engine::Vector3::Distance(bot->transform().position(), transform().position());
    // The starting distance of 0 is never compared, because the first enemy is taken while `best`
    // is still null.
    if (!best || d < bestDistance) best = bot, bestDistance = d;
  }
  return best;
}

BotControllerStillfire* playerControllerStillfire::target() const {
  return target_.get();
}

void playerControllerStillfire::AutoShoot() {
  BotControllerStillfire* aim = target_.get();
  if (!aim || dead) return;
  // The delay grows only while there is a target, so time spent with nobody in reach doesn't count
  // towards the next shot.
  shootDelay += engine::Process::Current().clock().fixedDeltaTime();
  if (shootDelay < shootDelayMax || !bullet) return;
  // Any excess over the delay is dropped. With steps of 0.02 s, for example, the limit of 0.25 is
  // passed at 0.26, and that becomes the real interval.
  shootDelay = 0;
  if (auto* sound = SoundManagerShooter::Instance()) sound->randomShoot();
  engine::GameObject& shot = bullet();
  shot.transform().setPosition(transform().position() + engine::Vector3{0, 0.6f, 0});
  // The bullet gets a handle to the enemy, not a pointer, so the enemy may be destroyed while the
  // shot is in flight.
  if (auto* b = shot.GetComponent<PlayerBullet>())
    b->target = aim->handle<BotControllerStillfire>();
}

void playerControllerStillfire::takeDamage() {
  if (dead) return;
  // A shield point absorbs the whole hit. With two points the first hit leaves the bubble up and
  // the second hides it; health is touched from the third on.
  if (Shield > 0) {
    if (--Shield == 0)
      if (auto* s = ShieldObj.get()) s->SetActive(false);
    SoundManagerShooter::Play(&SoundManagerShooter::shieldDamage);
    return;
  }
  if (auto* sound = SoundManagerShooter::Instance()) sound->randomPlayerDamage();
  --health;
  healthBarUpdate();
  if (auto* flash = gameObject().GetComponent<DamageFlash>(); flash && visual.get())
    flash->Flash(*visual.get(), 0.25f);
  if (health <= 0) Die();
}

void playerControllerStillfire::healthBarUpdate() {
  // The cast avoids integer division, which would show an empty bar for anything below full
  // health: 4 of 6 fills about 0.67.
  if (auto* bar = healthbar.get())
    bar->SetFill(static_cast<float>(std::max(0, health)) / static_cast<float>(maxhealth));
}

void playerControllerStillfire::powerUpPoper(const std::string& text) {
  if (!powerUpPop) return;
  engine::GameObject& pop = powerUpPop(text);
  StartCoroutine(RemoveLater(pop.handle<engine::GameObject>(), 1.5f));
}

void playerControllerStillfire::PlayPowerUpParticle() {
  // The ring is scaled by its diameter, so a radius of 6 gives 12 in x and z while the height
  // stays 1.
  if (auto* ring = rangeParticle.get())
    ring->transform().setLocalScale({2 * rangeRingRadius, 1, 2 * rangeRingRadius});
  if (auto* glow = PowerUpParticle.get()) {
    glow->SetActive(true);
    StartCoroutine(HideGlowLater());
  }
}

engine::Routine playerControllerStillfire::HideGlowLater() {
  co_await engine::WaitForSeconds(1);
  if (auto* glow = PowerUpParticle.get()) glow->SetActive(false);
}

engine::Routine playerControllerStillfire::RemoveLater(engine::Handle<engine::GameObject> obj,
                                                       float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (auto* o = obj.get()) engine::GameObject::Destroy(*o);
}

void playerControllerStillfire::Die() {
  SoundManagerShooter::Play(&SoundManagerShooter::botDieSFX);
  // Set at once, this stops movement, targeting and shooting, and makes `takeDamage` ignore
  // further hits, so the death runs only once.
  dead = true;
  move = false;
  if (auto* bar = healthbar.get()) bar->gameObject().SetActive(false);
  gameObject().setTag("dead");
  if (UIManagerIdle* ui = UIManagerIdle::instance()) ui->endTimerActive = false;
  // Only the body is hidden. The object itself stays active, because the death burst and the
  // coroutine below still need it.
  if (auto* v = visual.get()) v->SetActive(false);
  if (auto* fx = PlayerDeadfx.get()) fx->SetActive(true);
  StartCoroutine(destroyPlayer());
}

engine::Routine playerControllerStillfire::destroyPlayer() {
  co_await engine::WaitForSeconds(1);
  // The loss is reported before the object that runs this coroutine is destroyed.
  if (GameManagerIdle* manager = GameManagerIdle::Instance()) manager->loose();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Stillfire
