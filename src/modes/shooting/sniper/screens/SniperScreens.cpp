#include "src/modes/shooting/sniper/screens/SniperScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "src/core/AppDelegate.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

namespace {

// A plain briefing until the mode's own screens replace it: Play starts the mission, the cross
// goes home.
engine::GameObject& PlainBriefing(engine::Transform* parent) {
  engine::GameObject& panel = ShellUi::Fill("PanelObjective", parent);
  ShellUi::AddImage(panel, engine::Color::FromRGBA8(10, 30, 50, 200));
  auto ref = panel.handle<engine::GameObject>();
  ShellUi::CaptionButton("btnPlay", &panel.transform(), {0, -300}, {400, 150}, "Play")
      .onClick.AddListener([ref] {
        MasterManager* hub = MasterManager::Instance();
        if (!hub || !SniperContext::Current().sniperServices().LoadCompleted()) return;
        const int envs = static_cast<int>(hub->environmentList.size());
        hub->ShowEnvironment(envs > 0 ? SniperContext::Current().random().Range(0, envs) : 0);
        if (GameManager* game = hub->gameManager.get())
          game->state().Play(LevelManager::CurrentLevelInfo());
        GameManager::sendGameStartData();
        if (LevelManager* levels = hub->levelManager.get()) levels->LoadLevel();
        if (PanelGame* hud = hub->panelGame.get()) hud->InitPanelGame();
        if (ref) engine::GameObject::Destroy(*ref);
      });
  ShellUi::CaptionButton("btnCross", &panel.transform(), {400, 800}, {150, 150}, "X")
      .onClick.AddListener([] {
        AppDelegate::sharedManager().autoLoadBrawl = false;
        SniperContext::Current().services().GoHome();
      });
  return panel;
}

}  // namespace

void SniperScreens::Build(engine::Scene& scene, MasterManager& hub) {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("SniperCanvas", 10);
  hub.uiManager = canvas.gameObject().AddComponent<UIManager>().handle<UIManager>();
  engine::GameObject& hud = ShellUi::Fill("PanelGame", &canvas.transform());
  hub.panelGame = hud.AddComponent<PanelGame>().handle<PanelGame>();
  hud.SetActive(false);
  hub.prefabsList.SetPrefab(PrefabName::Objectives, &PlainBriefing);
  (void)scene;
}

}  // namespace Longsight
