/*
 * Turns stored parameters and a private clock into a pose by formula. The setters only record
 * state and start times; when a pose or state name is asked for, one clip is chosen by priority
 * and evaluated at the current clock time. The clock is a saved value plus the game time since the
 * last sync times the speed, so it must be synced before the speed or the enabled flag changes.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

constexpr float kTau = 6.2831853f;

constexpr int kAttack = Animator::StringToHash("Attack");
constexpr int kIdle = Animator::StringToHash("Idle");
constexpr int kMove = Animator::StringToHash("Move");
constexpr int kPanic = Animator::StringToHash("isPaniced");
constexpr int kEating = Animator::StringToHash("isEating");
constexpr int kDead = Animator::StringToHash("isDead");
constexpr int kDied = Animator::StringToHash("isDied");

// Drops whole turns in double before narrowing to float, so the wave stays smooth when t is large.
// At t = 10.25 and 1 hertz a quarter turn is left, and the result is about 1.
float Wave(double t, float hertz) {
  return std::sin(kTau * static_cast<float>(std::fmod(t * hertz, 1.0)));
}

// A tail sway: the tail swings by amp (in body lengths) and the head turns a little against it.
AnimatorPose Sway(double t, float amp, float hertz) {
  AnimatorPose pose;
  pose.bend = amp * Wave(t, hertz);
  pose.rotation = Quaternion::Euler(0, -pose.bend * 30.0f, 0);
  return pose;
}

}  // namespace

bool AnimatorPose::IsRest() const {
  return bend == 0 && offset == Vector3::zero() && scale == Vector3::one() && rotation.x == 0 &&
         rotation.y == 0 && rotation.z == 0;
}

Vector3 AnimatorPose::Apply(const Vector3& v) const {
  // Nothing bends ahead of the middle; the tail tip (z -0.5) takes the whole bend.
  const float tail = std::clamp((0.15f - v.z) / 0.65f, 0.0f, 1.0f);
  // Squaring makes the tail curve instead of hinging: the tip at z = -0.5 has tail 1 and moves by
  // the full bend, while z = -0.175 has tail 0.5 and moves by a quarter of it.
  const Vector3 bent{v.x + bend * tail * tail, v.y, v.z};
  return rotation * Vector3::Scale(bent, scale) + offset;
}

double Animator::Now() {
  return Process::Running() ? Process::Current().clock().time() : 0.0;
}

// Starts the clock from the moment of attaching; otherwise the game time already passed would
// count as played.
void Animator::OnAttached() {
  syncedAt_ = Now();
}

// With clock_ 2, the last sync at 10, game time 13 and speed 2, this gives 2 + 3 * 2 = 8.
double Animator::time() const {
  return enabled_ ? clock_ + (Now() - syncedAt_) * speed_ : clock_;
}

void Animator::Sync() {
  // Has to come before syncedAt_ moves, since time() measures from the old sync point.
  clock_ = time();
  syncedAt_ = Now();
}

void Animator::setSpeed(float value) {
  value = std::max(0.0f, value);
  if (value == speed_) return;  // set each frame by some callers: the clock needs no sync then
  // Banks the time played so far at the old speed; without it the new speed would also apply to
  // the stretch before the change.
  Sync();
  speed_ = value;
}

void Animator::setEnabled(bool value) {
  if (value == enabled_) return;
  Sync();
  enabled_ = value;
  if (!enabled_) return;
  // The clock stood still while disabled, so an attack that waited starts from its first moment
  // now.
  auto waiting = std::move(pending_);
  pending_.clear();
  for (const auto& [id, name] : waiting) Fire(id, name);
}

void Animator::SetTrigger(int id, std::string_view name) {
  std::string label(name);
  if (label.empty()) label = id == kAttack ? "Attack" : id == kIdle ? "Idle" : std::to_string(id);
  if (!enabled_) {
    // Keyed by id, so a trigger set several times while disabled fires once.
    pending_[id] = label;
    return;
  }
  Fire(id, label);
}

void Animator::Fire(int id, const std::string& name) {
  const double now = time();
  if (id == kAttack) attackStart_ = now;
  // Moves the start so far back that Current() takes the lunge as long finished.
  if (id == kIdle) attackStart_ = -1e9;
  lastTrigger_ = name;
  lastTriggerTime_ = now;
}

void Animator::ResetTrigger(int id) {
  pending_.erase(id);
}

bool Animator::IsTriggerPending(std::string_view name) const {
  return pending_.count(StringToHash(name)) > 0;
}

void Animator::SetBool(int id, bool value) {
  bools_[id] = value;
  const bool dead = GetBool(kDead) || GetBool(kDied);
  // Taken only on the change from alive to dead, so setting "isDied" after "isDead" does not
  // restart the tipping over.
  if (dead && !wasDead_) deadSince_ = time();
  wasDead_ = dead;
}

bool Animator::GetBool(int id) const {
  auto it = bools_.find(id);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(int id) const {
  auto it = ints_.find(id);
  return it == ints_.end() ? 0 : it->second;
}

Animator::Clip Animator::Current(double t) const {
  if (wasDead_) return Clip::Dead;
  if (t - attackStart_ < kAttackSeconds) return Clip::Attack;
  if (GetBool(kEating)) return Clip::Eating;
  if (GetBool(kPanic)) return Clip::Panic;
  if (GetBool(kMove)) return Clip::Swim;
  return Clip::Idle;
}

std::string Animator::State() const {
  switch (Current(time())) {
    case Clip::Swim:
      return "Swim";
    case Clip::Panic:
      return "Panic";
    case Clip::Eating:
      return "Eating";
    case Clip::Attack:
      return "Attack";
    case Clip::Dead:
      return "Dead";
    default:
      return "Idle";
  }
}

AnimatorPose Animator::Pose() const {
  if (!enabled_) return {};
  const double t = time();
  switch (Current(t)) {
    case Clip::Swim:
      return Sway(t, 0.12f, 1.4f);
    case Clip::Panic: {
      AnimatorPose pose = Sway(t, 0.16f, 3.2f);
      pose.rotation = pose.rotation * Quaternion::Euler(0, 0, 12.0f * Wave(t, 2.6f));
      return pose;
    }
    case Clip::Eating: {
      // Short chomps: the snout dips and the body swells a little, three times a second.
      AnimatorPose pose = Sway(t, 0.04f, 0.8f);
      // The absolute value turns each wave into two peaks, so 1.5 hertz gives three chomps a
      // second.
      const float chomp = std::abs(Wave(t, 1.5f));
      pose.rotation = pose.rotation * Quaternion::Euler(8.0f * chomp, 0, 0);
      pose.scale = {1, 1 + 0.06f * chomp, 1};
      pose.offset = {0, 0, 0.05f * chomp};
      return pose;
    }
    case Clip::Attack: {
      // A lunge forward and back with the snout raised, then snapped down.
      const float u = static_cast<float>((t - attackStart_) / kAttackSeconds);
      // Half a sine wave: 0 at the start, 1 halfway and 0 at the end, so the body is back in place
      // when the clip ends. The pitch below uses a full wave, hence up in the first half and down
      // in the second.
      const float out = std::sin(0.5f * kTau * u);
      AnimatorPose pose;
      pose.offset = {0, 0, 0.25f * out};
      pose.scale = {1, 1, 1 + 0.12f * out};
      pose.rotation = Quaternion::Euler(-14.0f * std::sin(kTau * u), 0, 0);
      return pose;
    }
    case Clip::Dead: {
      // Limp: the sway stops, the body tips on its side and the snout sinks.
      const float k = std::min(1.0f, static_cast<float>((t - deadSince_) / kDeathEaseSeconds));
      AnimatorPose pose;
      pose.rotation = Quaternion::Euler(18.0f * k, 0, 40.0f * k);
      pose.bend = 0.06f * k;
      pose.offset = {0, -0.05f * k, 0};
      return pose;
    }
    default: {
      // The bob at 0.35 hertz and the sway at 0.5 fall back in step only every 20 seconds, which
      // hides the loop.
      AnimatorPose pose = Sway(t, 0.06f, 0.5f);
      pose.offset = {0, 0.02f * Wave(t, 0.35f), 0};
      return pose;
    }
  }
}

}  // namespace engine
