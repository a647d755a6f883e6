/*
 * Flies resource icons from a start point to a counter, and for some flies also pays the amount
 * out. Each Play method makes a Fly through NewFly and starts one coroutine, which creates the
 * icons, moves them and ends in FinishFly, where the icons are destroyed and the caller's callback
 * runs. In a granting fly, JumpText runs beside that coroutine, pays the Grant and pulses the
 * counter until FinishFly or StopTextJumping clears the jumping flag. The component lists running
 * flies and unpaid grants separately, so OnDestroy can still pay.
 */
#include "src/shell/claim/ResourceClaimAnimation.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/StorePanel.h"

namespace {
constexpr float kBurstSeconds = 0.6f;
constexpr float kIconGap = 0.05f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kSideIconGap = 0.4f;  // resourceClaimWaitTime
constexpr float kEndWait = 0.5f;
// Counted from when JumpText starts, one kIconGap after the first icon leaves, so payment and
// pulsing begin about 0.45 seconds into that icon's 0.7 second flight.
constexpr float kJumpDelay = 0.4f;
constexpr float kPulseSeconds = 0.07f;
constexpr float kBoardRemoveWait = 1.5f;
constexpr int kPlainVibrationMs = 30;
constexpr int kGrantVibrationMs = 80;
constexpr int kPulseVibrationMs = 30;

void Vibrate(int ms) {
  engine::Process::Current().platform().Vibrate(ms);
}

// Used once per axis, so icons scatter over a square of twice the radius on each side, not a
// circle.
float Jitter(float radius) {
  return engine::Process::Current().random().Range(-radius, radius);
}

engine::Vector2 CanvasPointOf(const ResourceClaimAnimation::RectRef& rect) {
  return rect ? rect->position() : engine::Vector2{};
}

// Whether the home's coin shop panel is open (a narrower coin burst then).
bool ShopOpen() {
  auto* root = engine::GameObject::Find("iapCanvas");
  return root && root->transform().childCount() > 0;
}
}  // namespace

// One payment owed by a granting fly. The fly and grants_ share it, so it outlives whichever lets
// go first, and settled makes sure it is paid once.
struct ResourceClaimAnimation::Grant {
  int resid = 0;
  int amount = 0;
  bool settled = false;
};

// The state of one running animation, shared by its coroutines so that it stays valid after
// FinishFly takes it out of flies_. The raw canvas pointer may be used only while canvasRef is
// still set. target is a point fixed at creation, so a counter that moves later is not followed.
struct ResourceClaimAnimation::Fly {
  int type = 0;
  int totalRemove = 0;
  RectRef start;
  engine::Vector2 target;
  engine::Transform* canvas = nullptr;
  engine::Handle<engine::GameObject> canvasRef;
  std::vector<engine::Handle<engine::GameObject>> icons;
  bool jumping = false;
  TextRef counter;
  std::shared_ptr<Grant> grant;
};

ResourceClaimAnimation* ResourceClaimAnimation::Instance() {
  return core::SceneInstance<ResourceClaimAnimation>::Get();
}

engine::GameObject& ResourceClaimAnimation::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("ResourceClaimAnimation", parent);
  obj.AddComponent<ResourceClaimAnimation>();
  return obj;
}

void ResourceClaimAnimation::Awake() {
  if (!core::SceneInstance<ResourceClaimAnimation>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
}

// Settle passes over grants that JumpText has already paid, so none is paid twice here.
void ResourceClaimAnimation::OnDestroy() {
  // A fly cut short (scene change, end of the run) still pays what it was asked to pay.
  for (const auto& grant : grants_) Settle(*grant);
  grants_.clear();
}

int ResourceClaimAnimation::PendingGrants() const {
  return static_cast<int>(
      std::count_if(grants_.begin(), grants_.end(), [](const auto& g) { return !g->settled; }));
}

// Counts only icons whose object still exists; handles of destroyed ones are empty.
int ResourceClaimAnimation::IconCount() const {
  int count = 0;
  for (const auto& fly : flies_)
    for (const auto& icon : fly->icons)
      if (icon) ++count;
  return count;
}

void ResourceClaimAnimation::Settle(Grant& grant) {
  if (grant.settled) return;
  // Marked before the wallet is called, so that code reacting to the new balance cannot cause a
  // second payment.
  grant.settled = true;
  ResourcesData::sharedManager().AddResource(grant.resid, grant.amount, true);
}

ResourceClaimAnimation::FlyPtr ResourceClaimAnimation::NewFly(int type, int total,
                                                              const RectRef& start,
                                                              const RectRef& end,
                                                              engine::Transform* canvas) {
  // This is the last icon index, not a count: the loops run from 0 up to and including it, so a
  // total of 3 makes four icons and a total of 0 makes one. The fly keeps its own copy because the
  // member is overwritten by the next fly.
  totalRemove = std::min(total, kMaxIconIndex);
  auto fly = std::make_shared<Fly>();
  fly->type = type;
  fly->totalRemove = totalRemove;
  fly->start = start;
  fly->canvas = canvas;
  if (canvas) fly->canvasRef = canvas->gameObject().handle<engine::GameObject>();
  Log::L("in show resources flay");
  if (!end) Log::L("null");
  fly->target = CanvasPointOf(end);
  flies_.push_back(fly);
  return fly;
}

engine::GameObject* ResourceClaimAnimation::CreateIcon(Fly& fly, engine::Vector2 at) {
  // With the start or the canvas gone no icon is made, but the fly keeps its timing and still
  // reaches its callback.
  if (!fly.start || !fly.canvasRef) return nullptr;
  engine::GameObject& icon = engine::GameObject::Create("ResourceIcon", fly.canvas);
  auto& rect = engine::RectTransform::Of(icon);
  rect.setSizeDelta({80, 80});
  rect.setPosition(at);
  auto& image = icon.AddComponent<engine::Image>();
  image.setSprite(ResourceUtility::ResourceImageGetter(fly.type));
  // Keeps the flying icons from catching presses meant for the controls beneath them.
  image.setRaycastTarget(false);
  fly.icons.push_back(icon.handle<engine::GameObject>());
  return &icon;
}

void ResourceClaimAnimation::MoveIcon(engine::GameObject& icon, engine::Vector2 to, float seconds) {
  // The tween works through a handle because FinishFly may destroy the icon before its flight is
  // over: the last icon leaves 0.55 seconds before the end but flies for 0.7.
  auto rect = engine::RectTransform::Of(icon).handle<engine::RectTransform>();
  engine::DOTween::To([rect] { return rect ? rect->position() : engine::Vector2{}; },
                      [rect](engine::Vector2 p) {
                        if (rect) rect->setPosition(p);
                      },
                      to, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(icon);
}

void ResourceClaimAnimation::FinishFly(Fly& fly, const Callback& done) {
  for (auto& icon : fly.icons)
    if (icon) engine::GameObject::Destroy(*icon);
  fly.icons.clear();
  fly.jumping = false;
  // Removes only the list's reference; the calling coroutine holds its own, so the fly stays valid
  // here. The callback comes last, when the fly is fully cleared away, so it may start another
  // one.
  std::erase_if(flies_, [&fly](const FlyPtr& f) { return f.get() == &fly; });
  if (done) done();
}

void ResourceClaimAnimation::PlayResourceClaimAnimation(int _type, int _total, RectRef _startPos,
                                                        RectRef _endPos, engine::Transform* canvas,
                                                        Callback funcTocall, bool heptic,
                                                        bool IsScreenSpace) {
  auto fly = NewFly(_type, _total, _startPos, _endPos, canvas);
  StartCoroutine(PlainFly(fly, heptic, IsScreenSpace, std::move(funcTocall)));
}

void ResourceClaimAnimation::PlayResourceClaimAnimationModified(
    int _type, int _total, RectRef _startPos, RectRef _endPos, engine::Transform* canvas,
    TextRef textToJumpGO, int resourceAmount, Callback funcTocall, bool heptic) {
  auto fly = NewFly(_type, _total, _startPos, _endPos, canvas);
  fly->counter = textToJumpGO;
  // Only coins and bucks are paid by this class; for other types resourceAmount is not used. The
  // grant is listed before the coroutine starts, so the amount is owed from the moment of the
  // call.
  if (_type == kCoins || _type == kBucks) {
    fly->grant = std::make_shared<Grant>(Grant{_type, resourceAmount, false});
    grants_.push_back(fly->grant);
  }
  StartCoroutine(GrantingFly(fly, heptic, std::move(funcTocall)));
}

void ResourceClaimAnimation::PlayResourceClaimAnimationPGBoard(int _type, int _total,
                                                               RectRef _startPos, RectRef _endPos,
                                                               engine::Transform* canvas,
                                                               Callback funcTocall) {
  auto fly = NewFly(_type, _total, _startPos, _endPos, canvas);
  StartCoroutine(BoardFly(fly, std::move(funcTocall)));
}

engine::Routine ResourceClaimAnimation::SideIcons(FlyPtr fly) {
  const engine::Vector2 start = CanvasPointOf(fly->start);
  for (int i = 0; i <= fly->totalRemove; ++i) {
    engine::GameObject* icon = CreateIcon(*fly, start);
    // The first icon stays at the start and the others travel. A total of 3 gives four icons of
    // which three move, over 4 x 0.4 = 1.6 seconds.
    if (icon && i > 0) MoveIcon(*icon, fly->target, transitionTime);
    co_await engine::WaitForSeconds(kSideIconGap);
  }
}

engine::Routine ResourceClaimAnimation::PlainFly(FlyPtr fly, bool heptic, bool isScreenSpace,
                                                 Callback done) {
  if (fly->type == kCoins || fly->type == kBucks) {
    // Coins on a screen-space canvas burst within 10 units in each direction; other coins, and
    // bucks, within 100.
    const float radius = fly->type == kCoins && isScreenSpace ? 10.0f : 100.0f;
    for (int i = 0; i <= fly->totalRemove; ++i) {
      // Read anew for each icon, so the burst follows a start that moves; GrantingFly reads it
      // once.
      const engine::Vector2 at = CanvasPointOf(fly->start);
      if (engine::GameObject* icon = CreateIcon(*fly, at))
        MoveIcon(*icon, {at.x + Jitter(radius), at.y + Jitter(radius)}, kBurstSeconds);
      co_await engine::WaitForSeconds(kIconGap);
    }
    co_await engine::WaitForSeconds(kIconGap);
    // A copy of the handles, so the loop does not depend on the fly's own list while it is
    // suspended between icons.
    const auto icons = fly->icons;
    for (const auto& icon : icons) {
      if (icon) MoveIcon(*icon, fly->target, kFlightSeconds);
      co_await engine::WaitForSeconds(kIconGap);
    }
    if (fly->type == kCoins && heptic) Vibrate(kPlainVibrationMs);
  } else if (fly->type == kFood || fly->type == kExperience) {
    co_await SideIcons(fly);
  }
  co_await engine::WaitForSeconds(kEndWait);
  FinishFly(*fly, done);
}

engine::Routine ResourceClaimAnimation::GrantingFly(FlyPtr fly, bool heptic, Callback done) {
  if (fly->type == kCoins || fly->type == kBucks) {
    // Bucks burst within 100 units; coins within 15 while the shop is open and 120 otherwise.
    const float radius = fly->type == kBucks ? 100.0f : (ShopOpen() ? 15.0f : 120.0f);
    const engine::Vector2 at = CanvasPointOf(fly->start);
    for (int i = 0; i <= fly->totalRemove; ++i) {
      if (engine::GameObject* icon = CreateIcon(*fly, at))
        MoveIcon(*icon, {at.x + Jitter(radius), at.y + Jitter(radius)}, kBurstSeconds);
      co_await engine::WaitForSeconds(kIconGap);
    }
    co_await engine::WaitForSeconds(kIconGap);
    if (fly->type == kCoins && heptic) Vibrate(kGrantVibrationMs);
    // One step per icon (also when no icon was made); the jump starts after the first one.
    for (int i = 0; i <= fly->totalRemove; ++i) {
      // The list can be shorter than the number of steps, because CreateIcon adds nothing when it
      // fails. The steps still run, since the first one starts JumpText and with it the payment.
      if (i < static_cast<int>(fly->icons.size()) && fly->icons[i])
        MoveIcon(*fly->icons[i], fly->target, kFlightSeconds);
      co_await engine::WaitForSeconds(kIconGap);
      if (i == 0 && !fly->jumping) {
        fly->jumping = true;
        StartCoroutine(JumpText(fly));
      }
    }
  } else if (fly->type == kFood || fly->type == kExperience) {
    co_await SideIcons(fly);
  }
  co_await engine::WaitForSeconds(kEndWait);
  FinishFly(*fly, done);
}

engine::Routine ResourceClaimAnimation::JumpText(FlyPtr fly) {
  co_await engine::WaitForSeconds(kJumpDelay);
  ResourcesData& wallet = ResourcesData::sharedManager();
  const int resid = fly->grant ? fly->grant->resid : fly->type;
  const int amount = fly->grant ? fly->grant->amount : 0;
  // Read before the payment, so the counter climbs from the old balance.
  long long shown = wallet.AmountOfResources(resid);
  // Paid before the counter is looked at, so a missing label does not hold back the resources.
  // Settled grants are then dropped from the list.
  if (fly->grant) Settle(*fly->grant);
  std::erase_if(grants_, [](const auto& g) { return g->settled; });
  engine::Text* text = fly->counter.get();
  if (!text) co_return;
  engine::Transform& t = text->gameObject().transform();
  const engine::Vector3 scale = t.localScale();
  // The counter climbs in tenths. For 500 the step is 50: nine pulses add 450, and from the tenth
  // on added is no longer below 500, so the number holds until the exact balance is written at the
  // end. Below 10 the step is 0 and the old balance stays until then.
  const int step = amount / 10;
  int added = 0;
  // The flag is checked once per pulse of two 0.07 second halves, so the final text can come about
  // 0.14 seconds after FinishFly has run the callback.
  while (fly->jumping && fly->counter) {
    Vibrate(kPulseVibrationMs);
    engine::DOScale(t, engine::Vector3{scale.x + 0.5f, scale.y + 0.5f, 1}, kPulseSeconds);
    co_await engine::WaitForSeconds(kPulseSeconds);
    added += step;
    if (added < amount) shown += step;
    if (auto* label = fly->counter.get()) label->setText(std::to_string(shown));
    engine::DOScale(t, scale, kPulseSeconds);
    co_await engine::WaitForSeconds(kPulseSeconds);
  }
  if (auto* label = fly->counter.get()) {
    // The balance is read again rather than computed, which covers the rounded step and any other
    // change made meanwhile. The scale is reset in case a pulse did not end exactly on it.
    label->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(resid)));
    label->gameObject().transform().setLocalScale(scale);
  }
}

engine::Routine ResourceClaimAnimation::BoardFly(FlyPtr fly, Callback done) {
  const engine::Vector2 start = CanvasPointOf(fly->start);
  float k = 1.0f;
  if (fly->canvasRef)
    if (auto* scaler = fly->canvasRef->GetComponentInParent<engine::CanvasScaler>())
      k = engine::Process::Current().Get<engine::Screen>().width() /
          scaler->referenceResolution().x;
  spdlog::info("Canvas Scaler --> {}", k);
  const float h = 200.0f * k;
  auto& random = engine::Process::Current().random();
  for (int i = 0; i <= fly->totalRemove; ++i) {
    if (engine::GameObject* icon = CreateIcon(*fly, start)) {
      const int x = random.Range(static_cast<int>(start.x - h), static_cast<int>(start.x + h));
      const int y = random.Range(static_cast<int>(start.y - h), static_cast<int>(start.y + h));
      auto rect = engine::RectTransform::Of(*icon).handle<engine::RectTransform>();
      // The target and the flight time are copied into the completion step, so a later change of
      // moveTocounter affects only icons not yet made.
      const engine::Vector2 target = fly->target;
      const float second = moveTocounter;
      auto iconRef = icon->handle<engine::GameObject>();
      engine::DOTween::To([rect] { return rect ? rect->position() : engine::Vector2{}; },
                          [rect](engine::Vector2 p) {
                            if (rect) rect->setPosition(p);
                          },
                          engine::Vector2{static_cast<float>(x), static_cast<float>(y)},
                          afterBornMove)
          .SetEase(engine::Ease::Linear)
          .SetTarget(*icon)
          .OnComplete([this, iconRef, target, second] {
            if (iconRef) MoveIcon(*iconRef, target, second);
          });
      // The turn is made in two halves, to 180 and then to 360 degrees, the second checking that
      // the icon still exists.
      engine::DOLocalRotate(icon->transform(), {0, 180, 0}, 0.5f).OnComplete([iconRef] {
        if (iconRef) engine::DOLocalRotate(iconRef->transform(), {0, 360, 0}, 0.5f);
      });
    }
    co_await engine::WaitForSeconds(kIconGap);
  }
  co_await engine::WaitForSeconds(kBoardRemoveWait);
  FinishFly(*fly, done);
}

void ResourceClaimAnimation::SpinningAnimation(engine::Transform& t, float speed, float time) {
  if (spinning_ != 0) StopCoroutine(spinning_);
  auto target = t.gameObject().handle<engine::GameObject>();
  // The lambda captures nothing and takes its values as parameters: a coroutine keeps copies of
  // its parameters, while captures would be gone with the temporary lambda. IncrementText does the
  // same.
  spinning_ = StartCoroutine([](engine::Handle<engine::GameObject> obj, float speed,
                                float time) -> engine::Routine {
    if (obj)
      engine::DOLocalRotate(obj->transform(), {0, 0, 360}, speed, engine::RotateMode::LocalAxisAdd)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Incremental);
    co_await engine::WaitForSeconds(time);
  }(target, speed, time));
}

void ResourceClaimAnimation::IncrementText(TextRef t, int initialValue, int AddedValue,
                                           float TimeToDisplay) {
  // Also keeps the division by the added value below from meeting zero.
  if (AddedValue <= 0) {
    if (auto* text = t.get()) text->setText(std::to_string(initialValue));
    return;
  }
  StartCoroutine([](TextRef t, int initial, int added, float total) -> engine::Routine {
    const float wait = total / static_cast<float>(added);
    Log::L("IncrementText " + std::to_string(initial) + " " + std::to_string(added) + " " +
           std::to_string(wait));
    // Capturing t by reference is fine here, as t is the coroutine's own parameter and lives as
    // long as this helper.
    const auto show = [&t](int v) {
      if (auto* text = t.get()) text->setText(std::to_string(v));
    };
    if (added < 50) {
      for (int i = 1; i <= added; ++i) {
        show(initial + i);
        co_await engine::WaitForSeconds(wait);
      }
    } else {
      // Larger amounts climb by 3 per step. Adding 60 shows +1, +4 and so on up to +58, and the
      // line after the loop sets the exact +60.
      for (int i = 1; i <= added; i += 3) {
        show(initial + i);
        co_await engine::WaitForSeconds(wait);
      }
      show(initial + added);
    }
  }(t, initialValue, AddedValue, TimeToDisplay));
}

void ResourceClaimAnimation::ShakeScaleInfinite(engine::Transform& t, float duration,
                                                float Strength) {
  StartCoroutine(DoShakeAnimation(t.gameObject().handle<engine::GameObject>(), duration, Strength));
}

engine::Routine ResourceClaimAnimation::DoShakeAnimation(engine::Handle<engine::GameObject> t,
                                                         float duration, float Strength) {
  // The coroutine ends at once; the tween goes on by itself, as -1 loops means without end.
  if (t)
    engine::DOShakeScale(t->transform(), duration, Strength, 10, 90, true)
        .SetLoops(-1, engine::LoopType::Yoyo);
  co_return;
}

void ResourceClaimAnimation::DoPunchMove(engine::Transform& t, float duration) {
  engine::DOShakePosition(t, duration, 1.0f, 10, 90, true).SetLoops(-1, engine::LoopType::Yoyo);
}

// Each JumpText sees the cleared flag after its current pulse, then writes the final balance. The
// icons fly on and the callback still comes.
void ResourceClaimAnimation::StopTextJumping() {
  for (const auto& fly : flies_) fly->jumping = false;
}

engine::Routine ResourceClaimAnimation::IOSVibration(float time) {
  for (int i = 0; i < 5; ++i) {
    spdlog::info("POP");
    co_await engine::WaitForSeconds(time);
  }
}
