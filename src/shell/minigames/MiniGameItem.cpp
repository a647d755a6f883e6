/*
 * Makes the tiles of the mode list and starts a mode when one is tapped. Build creates the tile
 * and its parts, Init fills them from the authored asset, and Start connects the button to the tap
 * handler. A tap records the mode's name in a state shared across the run, then goes to the hub,
 * the manager or the mode launcher depending on the mode.
 */
#include "src/shell/minigames/MiniGameItem.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/minigames/MiniGameManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"

namespace {
struct Shared {
  // The name reported until a first tap or a call to SetRunningMiniGame replaces it.
  std::string running = "Sniper";
};
Shared& State() {
  return core::ProcessSingleton<Shared>::Get();
}

// The colours are looked up by enum value, so their order must follow GameName: FishRun is 4 and
// takes the fifth. A value outside the table gets gray.
engine::Color TileColor(GameName name) {
  static constexpr engine::Color kColors[] = {{0.85f, 0.35f, 0.25f, 1}, {0.2f, 0.55f, 0.9f, 1},
                                              {0.55f, 0.3f, 0.8f, 1},   {0.25f, 0.65f, 0.55f, 1},
                                              {0.95f, 0.65f, 0.2f, 1},  {0.4f, 0.75f, 0.3f, 1},
                                              {0.7f, 0.25f, 0.45f, 1},  {0.3f, 0.4f, 0.65f, 1}};
  const int v = static_cast<int>(name);
  return v >= 0 && v < 8 ? kColors[v] : engine::Color::gray();
}
}  // namespace

std::string MiniGameItem::runningMiniGame() {
  return State().running;
}

void MiniGameItem::SetRunningMiniGame(const std::string& name) {
  State().running = name;
}

engine::GameObject& MiniGameItem::Build(engine::Transform* parent, const std::string& name) {
  engine::Button& button = ShellUi::CaptionButton(name, parent, {0, 0}, {196, 190}, name);
  engine::GameObject& tile = button.gameObject();
  // The tile stays inactive until its handles and child objects are in place, and is switched on
  // as the last step.
  tile.SetActive(false);
  auto& item = tile.AddComponent<MiniGameItem>();
  item._btnMiniGame = button.handle<engine::Button>();
  item.icon = tile.GetComponent<engine::Image>()->handle<engine::Image>();
  if (auto* caption = tile.transform().Find("Text"))
    if (auto* text = caption->gameObject().GetComponent<engine::Text>()) {
      text->setFontSize(30);
      ShellUi::FitOneLine(*text, 20);
      // The caption goes to 35 and the level label below is placed at -45, so the two lines do not
      // share the middle of the tile.
      engine::RectTransform::Of(caption->gameObject()).setAnchoredPosition({0, 35});
    }
  item.txtLevelCount = ShellUi::Label("LevelCount", &tile.transform(), {0, -45}, {180, 60}, "", 36)
                           .handle<engine::Text>();
  engine::GameObject& tag = ShellUi::Rect("NewTag", &tile.transform(), {60, 80}, {90, 44});
  item.imageNewTag =
      ShellUi::AddImage(tag, engine::Color::FromRGBA8(230, 40, 40)).handle<engine::Image>();
  ShellUi::Label("Text", &tag.transform(), {0, 0}, {90, 44}, "NEW", 28)
      .setColor(engine::Color::white());
  tile.SetActive(true);
  return tile;
}

// Needs a non-null asset, since it is dereferenced at once. The asset is shared because both rows
// may show the same one, while the manager is kept as a handle that is checked again at each use.
void MiniGameItem::Init(std::shared_ptr<MiniGameInfoSO> miniGameInfoSo,
                        MiniGameManager& miniGameManager) {
  _miniGameInfoSo = std::move(miniGameInfoSo);
  _miniGameManager = miniGameManager.handle<MiniGameManager>();
  const MiniGameInfoSO& info = *_miniGameInfoSo;
  if (auto* image = icon.get()) {
    image->setSprite(info.spriteGameIcon);
    image->setColor(TileColor(info.gameName));
  }
  if (auto* text = txtLevelCount.get()) {
    text->setText("lv: " + std::to_string(info.gameLevel));
    text->gameObject().SetActive(info.hasLevel);
  }
  // A tile with levels shows the tag at level 0 and hides it from level 1 on; a tile without
  // levels does not show it at all.
  if (auto* tag = imageNewTag.get())
    tag->gameObject().SetActive(info.hasLevel && info.gameLevel <= 0);
}

void MiniGameItem::Start() {
  if (auto* button = _btnMiniGame.get())
    button->onClick.AddListener([this] { MiniGameCallBack(); });
}

void MiniGameItem::MiniGameCallBack() {
  // A tap on a tile that Init has not filled does nothing.
  if (!_miniGameInfoSo) return;
  const GameName mode = _miniGameInfoSo->gameName;
  // Checked before anything changes, so an unknown mode leaves the running name as it was and
  // never reaches the scene lookups below.
  if (!GameNames::Valid(mode)) {
    spdlog::error("[minigames] tile of unknown mode {}; nothing starts", static_cast<int>(mode));
    return;
  }
  // Recorded before the launch, so code that runs during it already sees the new mode.
  SetRunningMiniGame(GameNames::ToString(mode));
  StartPanelFight* hub = StartPanelFight::Instance();
  switch (mode) {
    case GameName::Sniper:
      if (hub) hub->LongsightCallBack();
      break;
    case GameName::Brawl: {
      // The free-pass stars of a Brawl tile are paid for a round that starts: a tap the hub
      // refuses (a pick already running, no team, no map list) pays nothing.
      const HubServices& services = HubServices::Current();
      // PlayCallBack comes before the service test, so the round starts even when no star service
      // is set.
      if (hub && hub->PlayCallBack() && services.addFreePassStars) services.addFreePassStars(2);
      break;
    }
    case GameName::Breach:
      StartPanelFight::LoadBreachFromHome();
      break;
    case GameName::FishRun:
      if (auto* manager = _miniGameManager.get())
        manager->LoadRunnerScene(*GameNames::SceneOf(mode));
      break;
    default:
      // Submarine, FishCount, SharkDefense and BrawlShoot arrive here, and each has a scene, so
      // the optional can be dereferenced. A new mode without a scene needs its own case above.
      ModeLauncher::Current().LoadModeScene(*GameNames::SceneOf(mode));
      break;
  }
  // The two modes that stay home for the pick show the team page instead of the list.
  if ((mode == GameName::Sniper || mode == GameName::Brawl) && hub && hub->launching()) {
    if (auto* manager = _miniGameManager.get()) manager->gameObject().SetActive(false);
    if (auto* ui = UIManager::sharedManager()) {
      if (ui->productHolder) ui->productHolder->SetActive(false);
      if (ui->pageProductHolder) ui->pageProductHolder->SetActive(true);
    }
  }
}
