/*
 * Shows the briefing before a hunt and starts the mission from it. Start switches the canvas to
 * screen space, and InitPanelObjective fills the texts from the current level and places a turning
 * model of the target before the UI camera. Play then takes everything over in a fixed order:
 * environment, game state, HUD, weapon, player camera and level, and finally destroys the panel.
 * The player camera is off while the briefing is open and comes back on with Play. The cross goes
 * home instead.
 */
#include "src/modes/shooting/sniper/screens/PanelObjective.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/TagManager.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/WeaponUI.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shop/rewards/CreaturePreview.h"

namespace Longsight {

namespace {

constexpr engine::Vector2 kWindowAt{0, 180};
constexpr engine::Vector2 kWindowSize{760, 620};
// The target model, from the UI camera: it drops from above to the middle of the window.
const engine::Vector3 kModelDropFrom{0, 15, 20};
// Added to the camera's position like the drop point. For a camera at (0, 1, 0) the model starts
// at (0, 16, 20) and comes to rest at (0, 3.2, 20).
const engine::Vector3 kModelAt{0, 2.2f, 20};
const engine::Vector3 kModelTurn{10, -115, 0};
// From -115 to 65 degrees about y is exactly half a turn, so the model shows both of its sides as
// it swings.
const engine::Vector3 kModelTurnTo{10, 65, 0};
constexpr float kModelScale = 7.0f;
constexpr float kModelDropSeconds = 0.8f;
constexpr float kModelTurnSeconds = 3.0f;

// Accepts null, so callers can pass what a handle gives without checking it first.
void SetActive(engine::GameObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

engine::GameObject& PanelObjective::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelObjective", parent);
  auto& panel = root.AddComponent<PanelObjective>();
  engine::Transform* r = &root.transform();
  panel.targetWindow = CreaturePreview::Backdrop(r, kWindowAt, kWindowSize, SniperUi::kPanelColor)
                           .handle<engine::GameObject>();

  panel.txtLevelNo =
      SniperUi::Label("txtLevelNo", r, {0, 700}, {900, 140}, "", 100).handle<engine::Text>();
  panel.txtLevelNo->setColor(SniperUi::kGold);
  // Lies at the centre of the target window, where the model also appears, so InitPanelObjective
  // hides it.
  panel.imgVictim =
      ShellUi::AddImage(ShellUi::Rect("imgVictim", r, {0, 180}, {300, 300}), engine::Color::white())
          .handle<engine::Image>();

  // The groups of the other battle kinds stay hidden; the hunt's own texts are in notBrawlBattle.
  engine::GameObject& brawl = ShellUi::Fill("brawlBattle", r);
  panel.brawlBattle = brawl.handle<engine::GameObject>();
  panel.txtBrawlBattle =
      SniperUi::Label("txtBrawlBattle", &brawl.transform(), {0, -300}, {900, 90}, "", 60)
          .handle<engine::Text>();
  panel.imgPlayerProduct =
      ShellUi::AddImage(ShellUi::Rect("imgPlayerProduct", &brawl.transform(), {0, 0}, {200, 200}),
                        engine::Color::white())
          .handle<engine::Image>();
  engine::GameObject& breach = ShellUi::Fill("breachBattle", r);
  panel.breachBattle = breach.handle<engine::GameObject>();
  panel.txtFeastOnFishes =
      SniperUi::Label("txtFeastOnFishes", &breach.transform(), {0, -300}, {900, 90}, "", 60)
          .handle<engine::Text>();
  panel.txtKillOpponentShark =
      SniperUi::Label("txtKillOpponentShark", &breach.transform(), {0, -400}, {900, 90}, "", 60)
          .handle<engine::Text>();
  engine::GameObject& hunt = ShellUi::Fill("notBrawlBattle", r);
  panel.notBrawlBattle = hunt.handle<engine::GameObject>();
  panel.txtTarget = SniperUi::Label("txtTarget", &hunt.transform(), {0, -200}, {900, 80}, "", 54)
                        .handle<engine::Text>();
  panel.txtObjective =
      SniperUi::Label("txtObjective", &hunt.transform(), {0, -300}, {1000, 110}, "", 72)
          .handle<engine::Text>();
  // The objective holds a product name of varying length, so it is fitted to one line.
  ShellUi::FitOneLine(*panel.txtObjective, 36);

  panel.txtTapToPlay =
      SniperUi::Label("txtTapToPlay", r, {0, -500}, {800, 90}, "", 60).handle<engine::Text>();
  panel.btnPlay =
      SniperUi::Button("btnPlay", r, {0, -680}, {480, 170}, "Play").handle<engine::Button>();
  panel.btnCross =
      SniperUi::Button("btnCross", r, {440, 860}, {140, 140}, "X").handle<engine::Button>();
  return root;
}

void PanelObjective::Start() {
  MasterManager* hub = MasterManager::Instance();
  // The camera handle has to be taken before InitPanelObjective runs, because that call switches
  // the player camera off through it.
  if (hub) {
    manager = hub->handle<MasterManager>();
    playerCamera = hub->playerCamera;
  }
  // The target model is placed by the UI camera, so the canvas works in screen space during the
  // briefing; Play returns it to overlay.
  if (UIManager* ui = UIManager::Instance()) ui->SwitchToScreenSpace();
  if (auto* b = btnPlay.get()) b->onClick.AddListener([this] { PlayCallBack(); });
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { CrossCallBack(); });
  InitPanelObjective();
  // An endless pulse between full size and 0.8, one second each way.
  if (auto* tap = txtTapToPlay.get())
    engine::DOScale(tap->transform(), 0.8f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  Localize();
}

// Fills in what depends on the level and can run again without adding the button listeners a
// second time. The fixed words are left to Localize.
void PanelObjective::InitPanelObjective() {
  SetActive(playerCamera.get(), false);
  const Level level = LevelManager::CurrentLevelInfo();
  // levelNo starts at 0, so the first mission is shown as 1.
  SniperUi::SetText(txtLevelNo, SniperUi::L("Mission") + " " + std::to_string(level.levelNo + 1));
  const auto info = DBProductInfo::GetProductInfo(level.selectedAnimalId);
  SetActive(brawlBattle.get(), false);
  SetActive(breachBattle.get(), false);
  SetActive(notBrawlBattle.get(), true);
  if (auto* victim = imgVictim.get()) victim->gameObject().SetActive(false);
  LoadAnimProduct(level.selectedAnimalId);
  // A missing product or name leaves just the verb and the number. With 2 to hunt and the name
  // "Shark", the English text is "Kill 2 Shark"; no plural is formed.
  SniperUi::SetText(txtObjective, SniperUi::L("Kill") + " " + std::to_string(level.animalToHunt) +
                                      " " + (info ? info->product_name.value_or("") : ""));
}

void PanelObjective::LoadPanelObjective() {
  gameObject().SetActive(true);
  SetActive(playerCamera.get(), false);
  InitPanelObjective();
}

void PanelObjective::LoadAnimProduct(int selectedAnimalId) {
  // The target stands in front of the UI camera, behind the panel's window: it drops into place
  // and turns to and fro.
  if (engine::GameObject* window = targetWindow.get()) CreaturePreview::Open(*window);
  MasterManager* hub = MasterManager::Instance();
  engine::GameObject* camera = hub ? hub->uiCamera.get() : nullptr;
  // Without a UI camera the window is open but empty, and animProduct stays unset, which OnDestroy
  // allows for.
  if (!camera) return;
  // The offsets are added in world space and the camera's rotation is not used, so they fit a
  // camera that looks along positive z.
  const engine::Vector3 at = camera->transform().position();
  engine::GameObject& model =
      AnimPreFabsList::Ensure().GetAnimObject(selectedAnimalId, 1, false, nullptr);
  model.transform().setPosition(at + kModelDropFrom);
  model.transform().setEulerAngles(kModelTurn);
  model.transform().setLocalScale(engine::Vector3::one() * kModelScale);
  engine::DOMove(model.transform(), at + kModelAt, kModelDropSeconds)
      .SetEase(engine::Ease::InOutBounce);
  // Repeats without end and runs back each time, so a full swing to and fro takes 6 seconds. It is
  // separate from the drop, and both start together.
  engine::DOLocalRotate(model.transform(), kModelTurnTo, kModelTurnSeconds,
                        engine::RotateMode::FastBeyond360)
      .SetLoops(-1, engine::LoopType::Yoyo);
  animProduct = model.handle<engine::GameObject>();
}

// Removes the target model along with the panel, whether Play or something else destroys it, so
// the model does not stay behind in the mission.
void PanelObjective::OnDestroy() {
  if (auto* model = animProduct.get()) engine::GameObject::Destroy(*model);
}

// Sets the texts that do not depend on the level, including those of the hidden battle groups.
void PanelObjective::Localize() {
  SniperUi::SetText(txtTapToPlay, SniperUi::L("Tap To Start"));
  SniperUi::SetText(txtTarget, SniperUi::L("Target") + ":");
  SniperUi::SetText(txtBrawlBattle, SniperUi::L("Brawl Battle"));
  SniperUi::SetText(txtFeastOnFishes, SniperUi::L("Feast on small fishes!"));
  SniperUi::SetText(txtKillOpponentShark, SniperUi::L("Kill opponent sharks!"));
}

void PanelObjective::PlayCallBack() {
  // One Play per briefing; before the home's start-up load has completed a tap does nothing.
  if (played_ || !SniperContext::Current().sniperServices().LoadCompleted()) return;
  // Checked before played_ is set, so a tap that finds no hub does not use up the briefing's one
  // Play.
  MasterManager* hub = MasterManager::Instance();
  if (!hub) return;
  played_ = true;
  SniperUi::PlaySFX("tapToStart");
  // Stored for later panels too: the victory panel reads this key to name the source of its reward
  // ad.
  engine::PlayerPrefs::SetString(Key_GameMode, kGameMode);
  // With no environments the index is 0, and no random number is drawn from an empty range.
  const int envs = static_cast<int>(hub->environmentList.size());
  randomEnvNo = envs > 0 ? SniperContext::Current().random().Range(0, envs) : 0;
  // Copied to the hub because this panel is destroyed at the end of the method.
  hub->randomEnvNo = randomEnvNo;
  if (UIManager* ui = UIManager::Instance()) ui->SwitchToScreenOverlay();
  // Ends just the preview here; the window itself goes with the panel below.
  if (engine::GameObject* window = targetWindow.get())
    if (CreaturePreview* preview = CreaturePreview::Of(*window))
      engine::GameObject::Destroy(*preview);
  hub->ShowEnvironment(randomEnvNo);
  GameManager* game = hub->gameManager.get();
  const Level level = LevelManager::CurrentLevelInfo();
  // Must come before InitPanelGame: the HUD keeps no counters of its own, so filled earlier it
  // could show those of the previous mission.
  if (game) game->state().Play(level);  // failed, cinematic and kills cleared; bullets set
  SetActive(hub->resourceBarCanvas.get(), false);
  if (PanelGame* hud = hub->panelGame.get()) {
    // The HUD is built inactive, so it is switched on before it is filled.
    hud->gameObject().SetActive(true);
    hud->InitPanelGame();
  }
  if (WeaponUI* weapon = hub->weaponUI.get()) {
    weapon->WeaponUISetActive(true);
    weapon->btnScopeSetactive(true);
  }
  // Undoes the switch-off made by InitPanelObjective, so the player's view is back before the
  // level is loaded.
  SetActive(playerCamera.get(), true);
  if (LevelManager* levels = hub->levelManager.get()) levels->LoadLevel();
  GameManager::sendGameStartData();
  Tovrik::ModeServices& services = SniperContext::Current().services();
  services.LogAnalyticsEvent(kPlayAnalyticsEvent);
  // The tag gives the first level with a banner, and 0 means none. With 3, level 2 shows no banner
  // while levels 3 and up do.
  const int bannerFrom = TagManager::IsBannerActivated();
  if (bannerFrom != 0 && AppDelegate::GetCurrentSniperLevel() >= bannerFrom) services.ShowBanner();
  // Comes last, when the mission is set up; OnDestroy then takes the briefing's model away.
  engine::GameObject::Destroy(gameObject());
}

void PanelObjective::CrossCallBack() {
  SniperUi::PlaySFX("btnTap");
  // Cleared before the way home is taken, so the home cannot find the old value.
  AppDelegate::sharedManager().autoLoadBrawl = false;
  SniperContext::Current().services().GoHome();
}

}  // namespace Longsight
