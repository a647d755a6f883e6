/*
 * Builds the village's column of buttons on the home canvas and keeps its visibility in step with
 * the hub's play button. Build makes a full-size holder carrying this component and, inside it, a
 * bar carrying Home and the buttons. LateUpdate then switches only the bar on and off.
 */
#include "src/village/VillageButtons.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Home.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/village/market/PanelMarket.h"

namespace {
// A column on the right edge of the hub, across from its reward buttons: below the arena's top bar
// and above the settings button.
constexpr float kColumnX = 445;
constexpr float kColumnY = 220;
constexpr engine::Vector2 kButtonSize{170, 72};
// Buttons are 72 high, so a step of 80 leaves a gap of 8; nine rows make the bar 720 high.
constexpr float kStep = 80;
}  // namespace

void VillageButtons::Build(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  // A scene without a "Canvas" object simply gets no village buttons.
  if (!canvas) return;
  engine::GameObject& holder = ShellUi::Fill("VillageButtonsHolder", &canvas->transform());
  // The follower sits on the holder, not on the bar it hides: on the bar, it would stop updating
  // once hidden and could not show the bar again.
  auto& follower = holder.AddComponent<VillageButtons>();
  engine::GameObject& bar =
      ShellUi::Rect("VillageButtons", &holder.transform(), {kColumnX, kColumnY}, {170, 9 * kStep});
  follower.bar = bar.handle<engine::GameObject>();
  bar.SetActive(false);  // wakes once its buttons are set
  auto& home = bar.AddComponent<Home>();
  engine::Transform* inside = &bar.transform();
  const auto button = [inside](const char* name, float y, const char* caption) {
    return ShellUi::CaptionButton(name, inside, {0, y}, kButtonSize, caption)
        .handle<engine::Button>();
  };
  // Rows run from 4 * 80 = 320 at the top down to -320 for the market, one step apart.
  home.buttonBuyPanel = button("buttonBuyPanel", 4 * kStep, "Buy");
  home.buttonMapDesign = button("buttonMapDesign", 3 * kStep, "Map");
  home.buttonChooseTeam = button("buttonChooseTeam", 2 * kStep, "Team");
  home.buttonKelpMap = button("buttonKelpMap", kStep, "Camp");
  home.buttonFightDragon = button("buttonFightDragon", 0, "Fight");
  home.buttonBuyFarm = button("buttonBuyFarm", -kStep, "Farms");
  home.buttonBuyLand = button("buttonBuyLand", -2 * kStep, "Lands");
  home.buttonBookPanel = button("buttonBookPanel", -3 * kStep, "Book");
  const auto market = button("buttonMarket", -4 * kStep, "Market");
  // The market button is not handed to Home, so its tap is wired here.
  market->onClick.AddListener([] { Fernhaven::Scripts::PanelMarket::PanelMarket::Open(); });
  bar.SetActive(true);
}

void VillageButtons::LateUpdate() {
  auto* buttons = bar.get();
  if (!buttons) return;
  const auto* hub = StartPanelFight::Instance();
  const auto* play = hub ? hub->btnPlay.get() : nullptr;
  // A missing hub or play button counts as hidden. activeInHierarchy also covers the case where a
  // parent of the play button is switched off.
  const bool shown = play && play->gameObject().activeInHierarchy();
  // SetActive is called only on a change, not every frame.
  if (buttons->activeSelf() != shown) buttons->SetActive(shown);
}
