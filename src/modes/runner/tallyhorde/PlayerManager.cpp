/*
 * Runs the crowd frame by frame: trigger hits change the state at once or leave flags behind, and
 * Update works through those flags in a fixed order. Two counts live side by side: MemberCount()
 * is taken from the child list, while dummy is what the banner promises and may run ahead of the
 * members during a fight. Gates, spikes, fights and regroups each bring the two together in their
 * own way. Events of the GameMangerCount hub stop or restart the road, and Lose and EndFight
 * report results back to it.
 */
#include "src/modes/runner/tallyhorde/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Routine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/tallyhorde/CrowdSound.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/GateManager.h"
#include "src/modes/runner/tallyhorde/enemyManager.h"
#include "src/modes/runner/tallyhorde/stickManManager.h"

namespace {

// The banner's count never overflows, however many gates multiply it.
constexpr int kMaxShownCount = 999999;

// Only raises a flag after the 0.8 second wait; the regrouping itself is done by the next Update,
// ahead of that frame's fight and count steps.
engine::Routine WaitThenUnite(PlayerManager& crowd) {
  co_await engine::WaitForSeconds(PlayerManager::kRegroupSeconds);
  crowd.unite = true;
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

PlayerManager* PlayerManager::PlayerManagerInstance() {
  return core::SceneInstance<PlayerManager>::Get();
}

void PlayerManager::Awake() {
  core::SceneInstance<PlayerManager>::Set(*this);
}

void PlayerManager::OnDestroy() {
  core::SceneInstance<PlayerManager>::Clear(*this);
}

// Members already placed under the crowd are kept, and the template is used only when there are
// none. The count is read back afterwards, so without a template dummy starts at 0 whatever
// startMembers says.
void PlayerManager::Start() {
  if (Members().empty()) MakeStickMan(startMembers);
  dummy = MemberCount();
  ShowCount(dummy);
  if (GameMangerCount* hub = GameMangerCount::Instance()) {
    // The listeners hold a handle instead of this, so an event raised after the crowd is gone
    // finds null and does nothing.
    auto self = handle<PlayerManager>();
    hub->OnLevelEndEvent.AddListener([self] {
      if (PlayerManager* p = self.get()) p->RoadSpeedZero();
    });
    hub->OnEolTrigger.AddListener([self] {
      if (PlayerManager* p = self.get()) {
        p->MakeBannerDisable();
        p->RoadSpeedZero();
      }
    });
    hub->OnLevelResume.AddListener([self] {
      if (PlayerManager* p = self.get()) p->RoadSpeedOne();
    });
  }
}

// Returns a fresh list, so callers may destroy or add children while they walk it. Members waiting
// for destruction are left out at once, which keeps the counts right within the same frame.
std::vector<engine::Transform*> PlayerManager::Members() const {
  std::vector<engine::Transform*> out;
  const auto& children = transform().children();
  out.reserve(children.size());
  for (std::size_t i = 1; i < children.size(); ++i)
    if (!children[i]->gameObject().pendingDestroy()) out.push_back(children[i]);
  return out;
}

// The radius grows with the square root of i, so the spacing stays about even as the crowd grows,
// while the angle turns by Radius radians a member. With the defaults, member 1 stands 0.2 from
// the centre and member 4 stands 0.4 from it.
engine::Vector3 PlayerManager::FormationPlace(int i) const {
  const float r = DistanceFactor * std::sqrt(static_cast<float>(i));
  return {r * std::cos(Radius * i), kFormationHeight, r * std::sin(Radius * i)};
}

// Places follow the current child order, so the members after a lost one move up and close the
// gap. Counting starts at 1 because place 0 would be the exact centre.
void PlayerManager::FormatStickMan() {
  const auto members = Members();
  for (std::size_t k = 0; k < members.size(); ++k) {
    auto* member = members[k]->gameObject().GetComponent<stickManManager>();
    // A member in the air takes its place when it lands.
    if (member && !member->jumping())
      member->MoveTo(FormationPlace(static_cast<int>(k) + 1), kFormationSeconds);
  }
}

// The state is remembered in running_ so that MakeStickMan can start later members in the same
// animation.
void PlayerManager::SetRunning(bool run) {
  running_ = run;
  for (engine::Transform* m : Members())
    if (auto* animator = m->gameObject().GetComponent<engine::Animator>())
      animator->SetBool(kRunParameter, run);
}

// The number is the total wanted, not how many to add: with 5 members, a call for 8 makes 3. A
// smaller number removes nobody. The banner shows dummy, so a caller that changes the count sets
// dummy first.
void PlayerManager::MakeStickMan(int number) {
  number = std::min(number, kMaxMembers);
  numberOfStickmans = MemberCount();
  if (stickMan)
    for (int i = numberOfStickmans; i < number; ++i) {
      engine::GameObject& member = stickMan(transform());
      if (auto* animator = member.GetComponent<engine::Animator>(); animator && running_)
        animator->SetBool(kRunParameter, true);
    }
  numberOfStickmans = MemberCount();
  ShowCount(dummy);
  FormatStickMan();
}

void PlayerManager::MakeBannerDisable() {
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

// One regroup is pending at a time, so several deaths in quick succession share a single wait.
// Regroup clears the flag and lets the next request in.
void PlayerManager::RequestRegroup() {
  if (regroupPending_ || !gameObject().activeInHierarchy()) return;
  regroupPending_ = true;
  StartCoroutine(WaitThenUnite(*this));
}

// A fight can push dummy below zero; the banner then reads 0.
void PlayerManager::ShowCount(int count) {
  if (engine::Text* text = CounterTxt.get())
    text->setText(std::to_string(std::clamp(count, 0, kMaxShownCount)));
}

void PlayerManager::ResetMemberRotations() {
  for (engine::Transform* m : Members()) m->setLocalRotation(engine::Quaternion::identity());
}

// Relies on the enemy object's layout, banner first and member holder second. Null means the enemy
// is gone or has no manager, and callers must check for it.
enemyManager* PlayerManager::Group() const {
  engine::Transform* e = enemy.get();
  if (!e || e->childCount() < 2) return nullptr;
  return e->GetChild(1)->gameObject().GetComponent<enemyManager>();
}

// Regrouping comes first so that the fight and the count work on settled members. The empty check
// comes last and catches a crowd lost outside a fight, such as on spikes; a loss inside FightFrame
// has already cleared gameState, so Lose is not run twice.
void PlayerManager::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  if (unite) Regroup();
  if (formationRequested_) {
    formationRequested_ = false;
    FormatStickMan();
  }
  if (gameState) {
    // The crowd stays where it is along the road, and the road slides along its own forward axis
    // instead.
    if (engine::Transform* r = road.get())
      r->setPosition(r->position() + r->forward() * (dt * roadSpeed));
    // Every member runs while the level runs (members made later start running when made).
    if (!running_) SetRunning(true);
  }

  if (attack) FightFrame(dt);
  if (counting_) CountFrame();
  if (gameState && gameObject().activeSelf() && Members().empty()) Lose();
}

void PlayerManager::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("gate")) {
    TakeGate(obj);
  } else if (obj.CompareTag("Spike")) {
    EnterSpike();
  } else if (obj.CompareTag("jump")) {
    CrowdSound::Play(CrowdSound::kJump);
  } else if (obj.CompareTag("enemy")) {
    StartFight(obj);
  } else if (obj.CompareTag("FinishLine")) {
    // Switched off first, so the finish line is reported only once.
    other.setEnabled(false);
    if (GameMangerCount* hub = GameMangerCount::Instance()) hub->EolTriiger();
  }
}

void PlayerManager::TakeGate(engine::GameObject& gateObject) {
  GateManager* gate = gateObject.GetComponent<GateManager>();
  if (!gate) return;
  CrowdSound::Play(CrowdSound::kPlusGlass);
  // Both gates of the pair close: the crowd takes one of them.
  if (engine::Transform* pair = gateObject.transform().parent())
    for (int i = 0; i < std::min(2, pair->childCount()); ++i)
      if (auto* box = pair->GetChild(i)->gameObject().GetComponent<engine::BoxCollider>())
        box->setEnabled(false);
  // The value is read before the gate is destroyed. The member total and the banner are worked out
  // apart, because during a fight dummy already has the enemies taken off. Outside one, 5 members
  // at an X3 gate give 15 for both, and MakeStickMan adds the missing 10. The arithmetic is done
  // in long long so that a large product is clamped rather than overflowing.
  const int n = gate->randomNumber;
  const bool multiply = gate->multiply;
  engine::GameObject::Destroy(gateObject);
  numberOfStickmans = MemberCount();
  const long long target = multiply ? 1LL * numberOfStickmans * n : 1LL * numberOfStickmans + n;
  const long long shown = multiply ? 1LL * dummy * n : 1LL * dummy + n;
  dummy = static_cast<int>(std::clamp<long long>(shown, -kMaxShownCount, kMaxMembers));
  MakeStickMan(static_cast<int>(std::clamp<long long>(target, 0, kMaxMembers)));
}

void PlayerManager::EnterSpike() {
  dummy = MemberCount();
  RequestRegroup();
}

// Both flags are cleared first, so a new request can be taken from here on. During a fight dummy
// keeps its reduced value, although the banner is set to the real member count here.
void PlayerManager::Regroup() {
  unite = false;
  regroupPending_ = false;
  FormatStickMan();
  numberOfStickmans = MemberCount();
  // Out of a fight the banner reads the members there are.
  if (!attack) dummy = numberOfStickmans;
  ShowCount(numberOfStickmans);
  if (transform().childCount() > 0) engine::DOLocalMoveX(*transform().GetChild(0), 0, 0.1f);
  ResetMemberRotations();
}

// One fight runs at a time; further enemy triggers are ignored until attack is cleared. The whole
// enemy group is taken off dummy straight away: 12 members meeting 8 enemies leave 4 on the banner
// while the bodies are still falling.
void PlayerManager::StartFight(engine::GameObject& enemyObject) {
  if (attack) return;
  enemyManager* group = nullptr;
  if (enemyObject.transform().childCount() >= 2)
    group = enemyObject.transform().GetChild(1)->gameObject().GetComponent<enemyManager>();
  if (!group) return;
  enemy = enemyObject.transform().handle<engine::Transform>();
  attack = true;
  roadSpeed = kFightSpeed;
  group->AttackThem(transform());
  counting_ = true;
  countStarted_ = false;
  dummy -= group->spawnAmmount;
}

void PlayerManager::FightFrame(float dt) {
  engine::Transform* enemyObject = enemy.get();
  enemyManager* group = Group();
  if (!enemyObject || !group) {
    attack = false;
    return;
  }
  // An empty crowd is tested before an empty enemy group, so a fight that wipes out both sides
  // goes to Lose and not to EndFight.
  const auto members = Members();
  if (members.empty()) {
    Lose();
    return;
  }
  if (group->FightersLeft() == 0) {
    EndFight(*enemyObject, group);
    return;
  }
  // The height is dropped so that members turn without tilting. A nearly zero vector has no usable
  // direction, so the turn is skipped then.
  engine::Vector3 toEnemy = enemyObject->position() - transform().position();
  toEnemy.y = 0;
  if (toEnemy.sqrMagnitude() > 1e-6f) {
    const engine::Quaternion look = engine::Quaternion::LookRotation(toEnemy.normalized());
    for (engine::Transform* m : members)
      m->setRotation(engine::Quaternion::Slerp(m->rotation(), look, dt * 3));
  }
  engine::Transform* first = group->FirstFighter();
  if (!first) return;
  const engine::Vector3 target = first->position();
  // Children within 1.5 units of the first fighter are drawn towards it on the ground plane. The
  // banner is child 0 and can be drawn along too, which is why EndFight centres it again. Clamping
  // the step to 1 keeps a long frame from overshooting the target.
  for (engine::Transform* child : transform().children()) {
    engine::Vector3 p = child->position();
    if ((p - target).magnitude() >= kReach) continue;
    const float f = Clamp01(dt);
    p.x += (target.x - p.x) * f;
    p.z += (target.z - p.z) * f;
    child->setPosition(p);
  }
}

// Survivors go back to their places, and dummy is replaced by the real count, which drops any
// difference left from the subtraction in StartFight.
void PlayerManager::EndFight(engine::Transform& enemyObject, enemyManager* group) {
  attack = false;
  roadSpeed = kAfterFightSpeed;
  const bool endOfLine = group && group->_isEol;
  if (transform().childCount() > 0)
    transform().GetChild(0)->setLocalPosition({0, transform().GetChild(0)->localPosition().y, 0});
  FormatStickMan();
  ResetMemberRotations();
  dummy = MemberCount();
  ShowCount(dummy);
  enemyObject.gameObject().SetActive(false);
  // The end-of-line group beaten: the boss is reached.
  if (endOfLine)
    if (GameMangerCount* hub = GameMangerCount::Instance()) hub->LevelEnd();
}

// The enemies are stopped in any case, but a level the hub already holds as completed cannot fail:
// the crowd then stays visible and Failed is not called.
void PlayerManager::Lose() {
  if (enemyManager* group = Group()) group->StopAttacking();
  attack = false;
  gameState = false;
  GameMangerCount* hub = GameMangerCount::Instance();
  if (hub && hub->levelCompleted()) return;
  gameObject().SetActive(false);
  if (hub) hub->Failed();
}

// Counts both sides down by one a frame, whatever the figures are doing. The first call takes the
// starting numbers. With 5 enemies and 8 members, five calls bring them to 0 and 3, and the sixth
// straightens the children and stops the count. If the members run out first, it stops without
// straightening them.
void PlayerManager::CountFrame() {
  enemyManager* group = Group();
  if (!countStarted_) {
    countStarted_ = true;
    engine::Transform* holder = group ? &group->transform() : nullptr;
    numberOfEnemyStickmans = holder ? holder->childCount() : 0;
    numberOfStickmans = MemberCount();
  }
  if (numberOfEnemyStickmans == 0) {
    for (engine::Transform* child : transform().children())
      child->setLocalRotation(engine::Quaternion::identity());
    counting_ = false;
    return;
  }
  if (numberOfEnemyStickmans < 0 || numberOfStickmans <= 0) {
    counting_ = false;
    return;
  }
  --numberOfEnemyStickmans;
  --numberOfStickmans;
  if (group) group->ShowCount(numberOfEnemyStickmans);
  ShowCount(dummy);
}
