/*
 * Moves angle_ with the frame clock, reads a multiplier from it and displays rewardValue times
 * that multiplier. Watch ad freezes the needle, fixes the multiplier and passes it to the
 * listeners with the ad's answer, while Next just calls its listeners. chosen_ closes both paths
 * after the first press. The meter pays nothing itself; that is left to whoever listens.
 */
#include "src/shop/reward/SpinMeterLevelComplete.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/SpriteIcons.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/minigames/MiniGameItem.h"
#include "src/shop/reward/RewardAds.h"

namespace {
constexpr float kTipRadius = 150.0f;
// -180 < result <= 180.
float Normalised(float degrees) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough: 270
  // becomes -90 and -270 becomes 90.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
}  // namespace

// The angle is folded first, so 300 reads as -60 and gives 3, while 120 lies outside the bands and
// returns lastMultiplier.
int SpinMeterLevelComplete::MultiplierForAngle(float degrees, int lastMultiplier) {
  const float a = Normalised(degrees);
  if (a >= 60.0f && a <= 90.0f) return 2;
  if (a >= 25.0f && a < 60.0f) return 3;
  if (a >= -25.0f && a < 25.0f) return 5;
  if (a >= -60.0f && a < -25.0f) return 3;
  if (a >= -90.0f && a < -60.0f) return 2;
  return lastMultiplier;
}

std::string SpinMeterLevelComplete::AdSourceName() {
  return MiniGameItem::runningMiniGame() + "Spin";
}

engine::GameObject& SpinMeterLevelComplete::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("SpinMeter", parent, {0, -80}, {760, 520});
  auto& meter = root.AddComponent<SpinMeterLevelComplete>();
  ShellUi::AddImage(ShellUi::Rect("Dial", &root.transform(), {0, 120}, {560, 280}),
                    engine::Color::FromRGBA8(30, 60, 110, 220))
      .setRaycastTarget(false);
  ShellUi::Label("Bands", &root.transform(), {0, 200}, {600, 60}, "x2  x3  x5  x3  x2", 40)
      .setColor(engine::Color::white());
  // The needle's picture turns about its centre, the hub, and reaches the dial's arc.
  constexpr float kNeedleBox = 2 * (kTipRadius + 10);
  // The box measures 2 * (150 + 10) = 320 a side and is centred on the hub, so the picture can
  // turn without its hub moving.
  engine::GameObject& pivot =
      ShellUi::Rect("Needle", &root.transform(), {0, 20}, {kNeedleBox, kNeedleBox});
  ShellUi::AddImage(pivot, engine::Color::white(), engine::SpriteIcons::kNeedle)
      .setRaycastTarget(false);
  meter.indicator = pivot.handle<engine::GameObject>();
  meter.txtRewardValue =
      ShellUi::Label("txtRewardValue", &root.transform(), {0, -60}, {500, 80}, "0", 60)
          .handle<engine::Text>();
  meter.txtRewardValue->setColor(engine::Color::white());
  meter.btnWatchAd = ShellUi::CaptionButton("WatchAdButton", &root.transform(), {-180, -190},
                                            {320, 120}, "Watch Ad")
                         .handle<engine::Button>();
  meter.btnNext =
      ShellUi::CaptionButton("NextButton", &root.transform(), {180, -190}, {320, 120}, "No thanks")
          .handle<engine::Button>();
  return root;
}

// The buttons made by Build are children of this object, so capturing this is enough here; the
// ad's callback, which can come much later, uses a handle.
void SpinMeterLevelComplete::Start() {
  if (auto* b = btnWatchAd.get()) b->onClick.AddListener([this] { WatchAdCallBack(); });
  if (auto* b = btnNext.get()) b->onClick.AddListener([this] { NextCallBack(); });
  SetNeedleAngle(angle_);
  ShowValue();
}

void SpinMeterLevelComplete::Update() {
  if (!paused_) {
    swingTime_ += engine::Process::Current().clock().deltaTime();
    // Back and forth between the rest rotation and the far end, one second each way.
    const float phase = std::fmod(swingTime_ / kSwingSeconds, 2.0f);
    // Folds the 0..2 phase into a triangle wave. After 0.25 s t is 0.25 and the needle stands at
    // 45 (x3); after 1.5 s t is 0.5 and it stands at 0 (x5).
    const float t = phase <= 1.0f ? phase : 2.0f - phase;
    SetNeedleAngle(kStartAngle + (kEndAngle - kStartAngle) * t);
  }
  ShowValue();
}

void SpinMeterLevelComplete::SetNeedleAngle(float degrees) {
  // Stored even when there is no needle object, because the multiplier is read from angle_ and not
  // from the picture.
  angle_ = degrees;
  auto* needle = indicator.get();
  if (!needle) return;
  // +90 points left, 0 up, -90 right.
  needle->transform().setLocalEulerAngles({0, 0, degrees});
}

int SpinMeterLevelComplete::GetCurrentRewardMultiplier() {
  // The previous result goes back in as the fallback, so an angle outside the bands keeps it;
  // before a band has been read that is 0.
  currentRewardMultiplier = MultiplierForAngle(angle_, currentRewardMultiplier);
  return currentRewardMultiplier;
}

void SpinMeterLevelComplete::ShowValue() {
  if (auto* text = txtRewardValue.get())
    text->setText(std::to_string(rewardValue * GetCurrentRewardMultiplier()));
}

void SpinMeterLevelComplete::WatchAdCallBack() {
  if (chosen_) return;
  chosen_ = true;
  paused_ = true;
  // Read after the pause and captured by value, so the ad's answer carries the multiplier the
  // player stopped on.
  const int multiplier = GetCurrentRewardMultiplier();
  // The buttons go at once, so a second press cannot ask for a second ad while this one runs.
  DeActiveButtons();
  const auto started = onWatchAdStarted;
  for (const auto& fn : started) fn();
  // The answer may come after the meter is gone, hence the handle. It may also come during this
  // very call, as the null port's false does, so the state has to be settled beforehand.
  RewardAds::Current().ShowRewarded(
      [meter = handle<SpinMeterLevelComplete>(), multiplier](bool completed) {
        auto* self = meter.get();
        if (!self) return;
        const auto handlers = self->onCompleteRewAd;
        for (const auto& fn : handlers) fn(completed, multiplier);
      },
      AdSourceName());
}

void SpinMeterLevelComplete::NextCallBack() {
  if (chosen_) return;
  chosen_ = true;
  DeActiveButtons();
  const auto handlers = onNextCallBack;
  for (const auto& fn : handlers) fn();
}

void SpinMeterLevelComplete::DeActiveButtons() {
  // Set here as well, so that a panel hiding the buttons from outside also ends the choice. A
  // second call changes nothing.
  chosen_ = true;
  if (auto* b = btnWatchAd.get()) b->gameObject().SetActive(false);
  if (auto* b = btnNext.get()) b->gameObject().SetActive(false);
}
