#include "src/modes/runner/crestshift/screens/QXSpinMeterLevelComplete.h"

#include <array>
#include <cmath>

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

int QXSpinMeterLevelComplete::MultiplierFor(float z, int last) {
  z = std::fmod(z, 360.0f);
  if (z < 0) z += 360;
  if (z >= 60 && z <= 90) return 2;
  if (z >= 25 && z < 60) return 3;
  if (z >= 0 && z < 25) return 5;
  if (z >= 300 && z < 335) return 3;
  if (z >= 270 && z < 300) return 2;
  return last;
}

engine::GameObject& QXSpinMeterLevelComplete::Build(engine::Transform* card) {
  engine::GameObject& meter = ShellUi::Rect("SpinMeter", card, {0, -20}, {760, 420});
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
    const float a = bands[i].angle * engine::Mathf::Deg2Rad;
    engine::GameObject& chip =
        ShellUi::Rect("Band" + std::to_string(i), &meter.transform(),
                      {-std::sin(a) * 300, -150 + std::cos(a) * 300}, {130, 90});
    ShellUi::AddImage(chip, bands[i].color).setRaycastTarget(false);
    ShellUi::Label("Text", &chip.transform(), {0, 0}, {130, 90}, bands[i].text, 56)
        .setRaycastTarget(false);
  }
  engine::GameObject& needle = ShellUi::Rect("Needle", &meter.transform(), {0, -150}, {16, 250});
  engine::RectTransform::Of(needle).setPivot({0.5f, 0});
  ShellUi::AddImage(needle, Color::white()).setRaycastTarget(false);
  needle.transform().setLocalEulerAngles({0, 0, kRestAngle});
  engine::Text& value =
      ShellUi::Label("txtRewardValue", &meter.transform(), {0, -200}, {600, 90}, "0", 72);
  value.setColor(QXScreenParts::kGold);
  auto& spin = meter.AddComponent<QXSpinMeterLevelComplete>();
  spin.indicator = needle.handle<engine::GameObject>();
  spin.txtRewardValue = value.handle<engine::Text>();
  engine::Button& ad =
      ShellUi::CaptionButton("btnWatchAd", card, {0, -280}, {600, 130}, "CLAIM x2 (AD)");
  ad.onClick.AddListener([h = spin.handle<QXSpinMeterLevelComplete>()] {
    if (h) h->WatchAdCallBack();
  });
  spin.btnWatchAd = ad.gameObject().handle<engine::GameObject>();
  if (auto* caption = ad.gameObject().GetComponentInChildren<engine::Text>())
    spin.txtWatchAd = caption->handle<engine::Text>();
  engine::Button& skip =
      ShellUi::CaptionButton("btnNext", card, {220, -520}, {300, 90}, "NO THANKS");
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
  engine::DOValue(from, -kRestAngle, 1,
                  [h = needle.handle<engine::Transform>()](float z) {
                    if (h) h->setLocalEulerAngles({0, 0, z});
                  })
      .SetTarget(needle)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

int QXSpinMeterLevelComplete::GetCurrentMultiplier() {
  if (indicator)
    _currentRewardMultiplier =
        MultiplierFor(indicator->transform().localEulerAngles().z, _currentRewardMultiplier);
  return _currentRewardMultiplier;
}

void QXSpinMeterLevelComplete::Update() {
  const int m = GetCurrentMultiplier();
  QXStorageManager* wallet = QXStorageManager::Instance();
  const int reward = wallet ? wallet->RewardValue : 0;
  if (txtRewardValue) txtRewardValue->setText(std::to_string(reward * m));
  if (txtWatchAd) txtWatchAd->setText("CLAIM x" + std::to_string(m) + " (AD)");
}

void QXSpinMeterLevelComplete::WatchAdCallBack() {
  QXUiManager* ui = QXUiManager::Instance();
  if (!ui) return;
  ui->multiplyValue = GetCurrentMultiplier();
  ui->MultiplyCoins();
}

}  // namespace Quakestride
