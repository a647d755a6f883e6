/*
 * Runs a swinging needle whose angle picks the multiplier offered for watching an ad. Build lays
 * out the bands, needle, dots and buttons, and Awake starts an endless tween on the needle's z
 * angle. That angle is the single source for the rest: each LateUpdate places the dots by it,
 * turns it into a multiplier and rewrites the reward and button texts. A tap on the ad button
 * reads the angle again and hands the multiplier to QXUiManager, which shows the ad and leaves the
 * level.
 */
#include "src/modes/runner/crestshift/screens/QXSpinMeterLevelComplete.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

using engine::Color;

// The angle is first brought into 0..360, so the right half of the swing arrives as 270..360: -42
// becomes 318 and gives 3. The angles from 335 up to 360, and those between 90 and 270, match no
// range and return `last`; 340 right after 10 therefore stays at 5.
int QXSpinMeterLevelComplete::MultiplierFor(float z, int last) {
  z = std::fmod(z, 360.0f);
  // std::fmod keeps the sign of its first argument, so a negative angle needs one more turn.
  if (z < 0) z += 360;
  if (z >= 60 && z <= 90) return 2;
  if (z >= 25 && z < 60) return 3;
  if (z >= 0 && z < 25) return 5;
  if (z >= 300 && z < 335) return 3;
  if (z >= 270 && z < 300) return 2;
  return last;
}

engine::GameObject& QXSpinMeterLevelComplete::Build(engine::Transform* card) {
  engine::GameObject& meter = ShellUi::Rect("SpinMeter", card, {0, 40}, {760, 420});
  // The bands, on an arc over the needle's foot.
  struct Band {
    const char* text;
    float angle;
    Color color;
  };
  const std::array<Band, 5> bands{{{"x2", 75, Color::FromRGBA8(90, 170, 255)},
                                   {"x3", 42, Color::FromRGBA8(120, 220, 120)},
                                   {"x5", 0, Color::FromRGBA8(255, 200, 60)},
                                   {"x3", -42, Color::FromRGBA8(120, 220, 120)},
                                   {"x2", -75, Color::FromRGBA8(90, 170, 255)}}};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // A positive angle turns to the left, hence the minus before the sine: 75 degrees lands near
    // (-290, -72), 0 at (0, 150). The arc's centre is at kNeedleFoot, so the bands line up with
    // the needle.
    const float a = bands[i].angle * engine::Mathf::Deg2Rad;
    engine::GameObject& chip =
        ShellUi::Rect("Band" + std::to_string(i), &meter.transform(),
                      {-std::sin(a) * 300, -150 + std::cos(a) * 300}, {130, 90});
    ShellUi::AddImage(chip, bands[i].color).setRaycastTarget(false);
    ShellUi::Label("Text", &chip.transform(), {0, 0}, {130, 90}, bands[i].text, 56)
        .setRaycastTarget(false);
  }
  // The needle turns about its foot; its hand is a row of dots laid along its angle.
  engine::GameObject& needle = ShellUi::Rect("Needle", &meter.transform(), kNeedleFoot, {10, 10});
  needle.transform().setLocalEulerAngles({0, 0, kRestAngle});
  std::vector<engine::Handle<engine::GameObject>> dots;
  for (int i = 0; i < kHandDots; ++i) {
    // The dots shrink away from the foot, from 34 for the first to 16 for the seventh. A larger
    // kHandDots would need a smaller step to keep the sizes positive.
    const float size = 34 - 3 * static_cast<float>(i);
    engine::GameObject& dot =
        ShellUi::Rect("Hand" + std::to_string(i), &meter.transform(), kNeedleFoot, {size, size});
    ShellUi::AddImage(dot, i == 0 ? QXScreenParts::kGold : Color::white()).setRaycastTarget(false);
    dots.push_back(dot.handle<engine::GameObject>());
  }
  engine::Text& value =
      ShellUi::Label("txtRewardValue", &meter.transform(), {0, -215}, {600, 80}, "0", 64);
  value.setColor(QXScreenParts::kGold);
  auto& spin = meter.AddComponent<QXSpinMeterLevelComplete>();
  spin.indicator = needle.handle<engine::GameObject>();
  spin.hand = std::move(dots);
  // PlaceHand reads both the indicator and the dots, so it has to come after they are assigned.
  spin.PlaceHand();
  spin.txtRewardValue = value.handle<engine::Text>();
  engine::Button& ad =
      ShellUi::CaptionButton("btnWatchAd", card, {0, -290}, {600, 120}, "CLAIM x2 (AD)");
  // The listener holds a handle instead of a reference, so a click after the meter is gone does
  // nothing.
  ad.onClick.AddListener([h = spin.handle<QXSpinMeterLevelComplete>()] {
    if (h) h->WatchAdCallBack();
  });
  spin.btnWatchAd = ad.gameObject().handle<engine::GameObject>();
  if (auto* caption = ad.gameObject().GetComponentInChildren<engine::Text>())
    spin.txtWatchAd = caption->handle<engine::Text>();
  engine::Button& skip = ShellUi::CaptionButton("btnNext", card, {0, -530}, {360, 70}, "NO THANKS");
  skip.onClick.AddListener([] {
    if (QXUiManager* ui = QXUiManager::Instance()) ui->NextBtnInterstitial();
  });
  spin.btnNext = skip.gameObject().handle<engine::GameObject>();
  return meter;
}

void QXSpinMeterLevelComplete::Awake() {
  if (rewardSystem2X) rewardSystem2X->SetActive(false);
  if (!indicator) return;
  // The needle swings from its rest to the other side and back, for as long as the panel shows.
  engine::Transform& needle = indicator->transform();
  const float from = needle.localEulerAngles().z;
  // One pass from 90 to -90 takes 1 second, and the yoyo loop then plays it backwards. The loop
  // count of -1 never runs out, so the tween lasts until something stops it.
  engine::DOValue(from, -kRestAngle, 1,
                  [h = needle.handle<engine::Transform>()](float z) {
                    if (h) h->setLocalEulerAngles({0, 0, z});
                  })
      .SetTarget(needle)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

// The dots are children of the meter, not of the needle, so turning the needle does not carry them
// along. Dot i is put 40 * i from the foot: at the rest angle of 90 the last one sits at (-240,
// -150), short of the bands' radius of 300.
void QXSpinMeterLevelComplete::PlaceHand() {
  if (!indicator) return;
  const float a = indicator->transform().localEulerAngles().z * engine::Mathf::Deg2Rad;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    if (!hand[i]) continue;
    const float r = 40.0f * static_cast<float>(i);
    engine::RectTransform::Of(*hand[i]).setAnchoredPosition(
        {kNeedleFoot.x - std::sin(a) * r, kNeedleFoot.y + std::cos(a) * r});
  }
}

// The result is stored as well as returned, because the next call needs it as the fallback for
// angles outside the bands.
int QXSpinMeterLevelComplete::GetCurrentMultiplier() {
  if (indicator)
    _currentRewardMultiplier =
        MultiplierFor(indicator->transform().localEulerAngles().z, _currentRewardMultiplier);
  return _currentRewardMultiplier;
}

void QXSpinMeterLevelComplete::LateUpdate() {
  PlaceHand();
  const int m = GetCurrentMultiplier();
  QXStorageManager* wallet = QXStorageManager::Instance();
  // RewardValue is only read here, not changed: 25 under an x3 band shows 75, and a missing wallet
  // shows 0.
  const int reward = wallet ? wallet->RewardValue : 0;
  if (txtRewardValue) txtRewardValue->setText(std::to_string(reward * m));
  if (txtWatchAd) txtWatchAd->setText("CLAIM x" + std::to_string(m) + " (AD)");
}

void QXSpinMeterLevelComplete::WatchAdCallBack() {
  QXUiManager* ui = QXUiManager::Instance();
  if (!ui) return;
  // The multiplier has to be stored before MultiplyCoins, whose ad callback reads multiplyValue
  // when the ad ends.
  ui->multiplyValue = GetCurrentMultiplier();
  ui->MultiplyCoins();
}

}  // namespace Quakestride
