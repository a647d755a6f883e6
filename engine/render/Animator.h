#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// How a model is drawn away from its rest pose, in the mesh's own units (+Z forward, back up, about
// one unit long): the tail bends sideways by `bend` (full at the tail tip, none ahead of the
// middle), then the mesh is scaled, turned and moved. Only the drawing uses it.
struct AnimatorPose {
  Quaternion rotation = Quaternion::identity();
  Vector3 offset = Vector3::zero();
  Vector3 scale = Vector3::one();
  float bend = 0;

  bool IsRest() const;
  Vector3 Apply(const Vector3& v) const;
};

// The creature models' animation state: named trigger, bool, float and integer parameters, a
// playback speed and an on/off switch. The creature meshes are rigid, so what shows is a
// procedural pose the renderer lays over every mesh view below the animator: a slow tail sway at
// rest, a faster one while "Move" is on, a wobble while "isPaniced", chomps while "isEating", a
// quick lunge and snap on the "Attack" trigger, a limp drift while "isDead" or "isDied". The
// pose is worked out only when a frame is drawn, from the stored state and the animator's own
// clock (game time times `speed`, standing still while disabled); nothing runs each frame and no
// transform is ever moved.
class Animator : public Component {
 public:
  static constexpr float kAttackSeconds = 0.35f;
  static constexpr float kDeathEaseSeconds = 0.6f;

  // A stable id of a parameter name (FNV-1a), to name parameters by number.
  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<int>(h);
  }

  // Triggers fire at once when the animator is enabled ("Attack" starts the lunge, "Idle" ends it);
  // a trigger set while disabled waits until it is enabled again or the trigger is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
  void SetTrigger(int id) { SetTrigger(id, {}); }
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool IsTriggerPending(std::string_view name) const;

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value) { ints_[id] = value; }
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;

  // Playback speed (1: real time; 2: clips play twice as fast). Negative speeds count as 0.
  float speed() const { return speed_; }
  void setSpeed(float value);
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);

  // The animator's own clock, in seconds.
  double time() const;
  // "Idle", "Swim", "Panic", "Eating", "Attack" or "Dead", as the clock stands now.
  std::string State() const;
  // The last trigger that fired and when, on the animator's clock; empty and -1 before the first.
  // A trigger set by id is named when it is one the animator plays ("Attack", "Idle"), else it
  // reads as its id.
  const std::string& lastTrigger() const { return lastTrigger_; }
  double lastTriggerTime() const { return lastTriggerTime_; }

  // The pose to draw now; the rest pose while disabled.
  AnimatorPose Pose() const;

 protected:
  void OnAttached() override;

 private:
  enum class Clip { Idle, Swim, Panic, Eating, Attack, Dead };
  void SetTrigger(int id, std::string_view name);
  void Fire(int id, const std::string& name);
  void Sync();
  Clip Current(double t) const;
  static double Now();

  std::unordered_map<int, bool> bools_;
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, int> ints_;
  std::unordered_map<int, std::string> pending_;  // triggers waiting for the animator to be enabled
  float speed_ = 1;
  bool enabled_ = true;
  double clock_ = 0;     // local time at syncedAt_
  double syncedAt_ = 0;  // game time of the last sync
  double attackStart_ = -1e9;
  double deadSince_ = 0;
  bool wasDead_ = false;
  std::string lastTrigger_;
  double lastTriggerTime_ = -1;
};

}  // namespace engine
