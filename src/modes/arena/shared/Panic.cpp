/*
 * Turns the first touch by the player into a run and a timed show of fear. OnTriggerEnter takes
 * the walk component off the parent, starts Fear() and sets flee; from then on Update moves the
 * parent until KeepInside clears flee at the bound. Fear() does not look at flee, so the icon and
 * the scream still come when the run ends early.
 */
#include "src/modes/arena/shared/Panic.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/arena/shared/BackNForth.h"

namespace Tidebrawl {

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr float kEmoDelay = 0.5f;
constexpr float kScreamSeconds = 1.0f;

// True when the walker faces straight along its walk (yaw 0 or 180, not in a turn).
bool FacesAlongWalk(float yaw) {
  constexpr float kTolerance = 0.01f;  // Euler angles read back from a rotation are not exact
  // The double fmod folds negative yaws into 0..360: -180 gives 180. A yaw of -0.005 gives
  // 359.995, which the test against 360 catches.
  const float y = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f);
  return std::abs(y) < kTolerance || std::abs(y - 180.0f) < kTolerance ||
         std::abs(y - 360.0f) < kTolerance;
}
}  // namespace

void Panic::OnTriggerEnter(engine::Collider& other) {
  // The arena's creature carries "PlayerShark" on its model and its hull: one fright only.
  if (flee || !Reefgulp::BackNForth::IsPlayer(other.gameObject())) return;
  // The walk has to go, or it and Update would both move the same parent.
  if (engine::Transform* parent = transform().parent())
    if (auto* walk = parent->gameObject().GetComponent<Reefgulp::BackNForth>())
      engine::GameObject::Destroy(*walk);
  StartCoroutine(Fear());
  flee = true;
}

void Panic::Update() {
  if (!flee || !child) return;
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  const float step = kFleeSpeed * engine::Process::Current().clock().deltaTime();
  parent->setPosition(parent->position() - parent->forward() * step);
  KeepInside(parent->gameObject());
}

void Panic::KeepInside(engine::GameObject& walker) {
  if (bound <= 0) return;
  engine::Vector3 p = walker.transform().position();
  if (std::abs(p.x) <= bound && std::abs(p.z) <= bound) return;
  // The walker is set back onto the edge: with bound 50, an x of 53 becomes 50, and y is left
  // alone.
  p.x = std::clamp(p.x, -bound, bound);
  p.z = std::clamp(p.z, -bound, bound);
  walker.transform().setPosition(p);
  flee = false;
}

engine::Routine Panic::Fear() {
  co_await engine::NextFrame();
  // A walker caught in mid-turn keeps its model as it is.
  if (engine::Transform* parent = transform().parent();
      child && parent && FacesAlongWalk(parent->eulerAngles().y))
    engine::DOLocalRotate(child->transform(), {0, 180, 0}, kTurnSeconds);
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->setEnabled(false);
  co_await engine::WaitForSeconds(kEmoDelay);
  if (fearEmo) fearEmo->SetActive(true);
  if (auto* audio = gameObject().GetComponent<engine::AudioSource>()) audio->setEnabled(true);
  co_await engine::WaitForSeconds(kScreamSeconds);
  if (auto* audio = gameObject().GetComponent<engine::AudioSource>()) audio->setEnabled(false);
}

}  // namespace Tidebrawl
