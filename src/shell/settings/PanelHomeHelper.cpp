/*
 * Builds the home overlay and runs its first moments. Build creates the widgets, stores their
 * handles in the helper and only then activates the root; Awake claims the scene's single instance
 * and hides the loading bar, and Start begins the jigsaw shake and writes the total level. The
 * level source is process-wide state, so it can be installed before an overlay exists. Clicks are
 * not wired here.
 */
#include "src/shell/settings/PanelHomeHelper.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/settings/NotchFix.h"

namespace {
// Kept outside the overlay so that one installed source serves each overlay built later in the
// process.
struct Shared {
  PanelHomeHelper::LevelSource totalUserLevel;
};
Shared& State() {
  return core::ProcessSingleton<Shared>::Get();
}

engine::Handle<engine::Button> SideButton(const char* name, engine::Transform* parent, float y,
                                          const char* caption) {
  return ShellUi::CaptionButton(name, parent, {-440, y}, {170, 130}, caption)
      .handle<engine::Button>();
}
}  // namespace

PanelHomeHelper* PanelHomeHelper::Instance() {
  return core::SceneInstance<PanelHomeHelper>::Get();
}

void PanelHomeHelper::SetTotalUserLevelSource(LevelSource source) {
  State().totalUserLevel = std::move(source);
}

engine::GameObject& PanelHomeHelper::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelHomeHelper", parent);
  root.SetActive(false);  // wakes once its fields are set
  // The side buttons and counters stay clear of display cut-outs.
  root.AddComponent<Tovrik::NotchFix>();
  auto& helper = root.AddComponent<PanelHomeHelper>();
  engine::Transform* inside = &root.transform();
  // The side buttons are 150 apart and 130 tall, which leaves a gap of 20 between neighbours.
  helper.btnPGBoard = SideButton("PGBoard", inside, 500, "Keys");
  helper.btnQuest = SideButton("Quest", inside, 350, "Quest");
  helper.btnSpinWheel = SideButton("SpinWheel", inside, 200, "Spin");
  helper.btnJigsaw = SideButton("Jigsaw", inside, 50, "Jigsaw");
  helper.btnPass = SideButton("Pass", inside, -100, "Pass");

  engine::GameObject& coins = ShellUi::Rect("Coins", inside, {-300, 840}, {300, 110});
  ShellUi::AddImage(coins, engine::Color{1, 1, 1, 0.85f});
  ShellUi::AddImage(ShellUi::Rect("Icon", &coins.transform(), {-110, 0}, {80, 80}),
                    engine::Color::white(), ResourceUtility::ResourceImageGetter(1));
  helper.txtResourceValue = ShellUi::Label("Value", &coins.transform(), {10, 0}, {150, 90}, "0", 44)
                                .handle<engine::Text>();
  helper.btnPlus = ShellUi::CaptionButton("Plus", &coins.transform(), {120, 0}, {70, 70}, "+")
                       .handle<engine::Button>();
  // The player's total mode level, captioned, in the free band between the counters and the VIP
  // button.
  engine::GameObject& level = ShellUi::Rect("UserLevelBox", inside, {272, 840}, {190, 110});
  ShellUi::AddImage(level, engine::Color{1, 1, 1, 0.85f});
  ShellUi::Label("Caption", &level.transform(), {0, 30}, {180, 40},
                 LocalizationManager::GetInstance().getLocalizedString("Level"), 30);
  helper.txtUserLevel =
      ShellUi::Label("UserLevel", &level.transform(), {0, -18}, {180, 64}, "0", 44)
          .handle<engine::Text>();

  engine::GameObject& loading = ShellUi::Rect("FishRunLoading", inside, {0, -860}, {700, 50});
  ShellUi::AddImage(loading, engine::Color::FromRGBA8(30, 30, 30));
  engine::GameObject& bar = ShellUi::Fill("Fill", &loading.transform());
  engine::Image& fill = ShellUi::AddImage(bar, engine::Color::FromRGBA8(80, 200, 90));
  // Filled makes the fill amount decide how much of the bar is drawn; 0 starts it empty.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillAmount(0);
  helper.fishRunLoading = loading.handle<engine::GameObject>();
  helper.fillImage = fill.handle<engine::Image>();
  // Awake needs fishRunLoading and runs on activation, so this has to stay after the handles are
  // set; any earlier and the bar would be left visible.
  root.SetActive(true);
  return root;
}

void PanelHomeHelper::Awake() {
  if (!core::SceneInstance<PanelHomeHelper>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (auto* loading = fishRunLoading.get()) loading->SetActive(false);
}

void PanelHomeHelper::Start() {
  if (auto* jigsaw = btnJigsaw.get()) {
    auto rect = engine::RectTransform::Of(jigsaw->gameObject()).handle<engine::RectTransform>();
    // The tween reads and writes the position through a handle, so if the button goes away during
    // the 10 s the getter gives zero and the setter does nothing. Only x and y reach the button;
    // the z part of the motion is dropped.
    engine::DOTween::Shake(
        jigsaw->gameObject(),
        [rect] {
          const engine::Vector2 p = rect ? rect->anchoredPosition() : engine::Vector2{};
          return engine::Vector3{p.x, p.y, 0};
        },
        [rect](engine::Vector3 p) {
          if (rect) rect->setAnchoredPosition({p.x, p.y});
        },
        kShakeSeconds, engine::Vector3{kShakeStrength, kShakeStrength, kShakeStrength},
        kShakeVibrato, kShakeRandomness, true);
  }
  const auto& source = State().totalUserLevel;
  // The level is read once here, so a source installed or changed after Start does not alter the
  // text. With no source it shows 0.
  if (auto* text = txtUserLevel.get()) text->setText(std::to_string(source ? source() : 0));
}
