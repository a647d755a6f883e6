#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The shared reward feedback: resource icons that burst out of a reward and fly to a counter, a
// counter that jumps while the reward is credited, a count-up text and endless spin, shake and
// wobble effects. One per scene (a second one destroys its own object); screens reach it through
// Instance().
//
// PlayResourceClaimAnimation only shows icons; its callers credit the resource themselves.
// PlayResourceClaimAnimationModified also credits coins and bucks, once per call, in the wallet
// (ResourcesData.AddResource): each call carries its own grant, credited when its counter jump
// begins (0.4 s after the first icon starts for the counter). The grant does not depend on the
// counter text, on other flies or on the scene living on: a fly cut short by a scene change or by
// the end of the run is credited when this object is destroyed. The icons and the counter only
// show it.
class ResourceClaimAnimation : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  using RectRef = engine::Handle<engine::RectTransform>;
  using TextRef = engine::Handle<engine::Text>;

  // Resource types of the icons.
  static constexpr int kCoins = 1;
  static constexpr int kFood = 2;
  static constexpr int kBucks = 3;
  static constexpr int kExperience = -1;
  static constexpr int kMaxIconIndex = 10;  // a fly shows min(total, 10) + 1 icons

  // The live instance of the current scene; null when there is none.
  static ResourceClaimAnimation* Instance();
  static ResourceClaimAnimation* SharedManager() { return Instance(); }
  // The object template (registered by the hub as the home scene's resource-claim template).
  static engine::GameObject& Build(engine::Transform* parent);

  float transitionTime = 0.45f;  // food and experience icon flight
  float afterBornMove = 0.5f;    // key-board icon, first move
  float moveTocounter = 1.0f;    // key-board icon, second move
  int totalRemove = 0;           // highest icon index of the fly started last

  void Awake() override;
  void OnDestroy() override;

  void PlayResourceClaimAnimation(int _type, int _total, RectRef _startPos, RectRef _endPos,
                                  engine::Transform* canvas, Callback funcTocall, bool heptic,
                                  bool IsScreenSpace);
  void PlayResourceClaimAnimationModified(int _type, int _total, RectRef _startPos, RectRef _endPos,
                                          engine::Transform* canvas, TextRef textToJumpGO,
                                          int resourceAmount, Callback funcTocall, bool heptic);
  void PlayResourceClaimAnimationPGBoard(int _type, int _total, RectRef _startPos, RectRef _endPos,
                                         engine::Transform* canvas, Callback funcTocall);

  // Rotates t by 360 degrees about z every `speed` seconds without end; a new call stops the
  // previous spinner's routine (its rotation keeps running).
  void SpinningAnimation(engine::Transform& t, float speed, float time);
  // Counts the text up from initialValue by AddedValue within about TimeToDisplay seconds.
  void IncrementText(TextRef t, int initialValue, int AddedValue, float TimeToDisplay);
  void ShakeScaleInfinite(engine::Transform& t, float duration, float Strength);
  engine::Routine DoShakeAnimation(engine::Handle<engine::GameObject> t, float duration,
                                   float Strength);
  void DoPunchMove(engine::Transform& t, float duration);
  // Stops every running counter jump (the grants stay due and are credited as planned).
  void StopTextJumping();
  engine::Routine IOSVibration(float time);

  // Grants asked for and not yet credited.
  int PendingGrants() const;
  // Icons alive (all flies).
  int IconCount() const;

 private:
  struct Grant;
  struct Fly;
  using FlyPtr = std::shared_ptr<Fly>;

  FlyPtr NewFly(int type, int total, const RectRef& start, const RectRef& end,
                engine::Transform* canvas);
  engine::GameObject* CreateIcon(Fly& fly, engine::Vector2 at);
  void MoveIcon(engine::GameObject& icon, engine::Vector2 to, float seconds);
  engine::Routine PlainFly(FlyPtr fly, bool heptic, bool isScreenSpace, Callback done);
  engine::Routine GrantingFly(FlyPtr fly, bool heptic, Callback done);
  engine::Routine BoardFly(FlyPtr fly, Callback done);
  engine::Routine SideIcons(FlyPtr fly);
  engine::Routine JumpText(FlyPtr fly);
  void FinishFly(Fly& fly, const Callback& done);
  void Settle(Grant& grant);

  std::vector<std::shared_ptr<Grant>> grants_;
  std::vector<FlyPtr> flies_;
  engine::RoutineRunner::Id spinning_ = 0;
};
