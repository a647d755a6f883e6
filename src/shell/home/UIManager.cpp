/*
 * Runs the home scene's start-up and then opens its screens by id. Awake publishes the loader and
 * loads the player's data, Start opens the first panels, and after that requests arrive through
 * LoadStorePanel. There PanelTable gives the canvas and mode of an id, KeptField finds the member
 * that remembers its instance, and PanelRegistry builds the object. A destroyed panel reads as
 * absent in its kept field, so the next request builds a new one.
 */
#include "src/shell/home/UIManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/quests/QuestData.h"
#include "src/data/resources/WalletHooks.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/ScenceIndex.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/settings/SettingsLayer.h"

namespace {
// The creature model opens home screens through its hook; it needs a loader in the scene.
void InstallProductHooks() {
  // The loader is looked up at each call instead of being captured, so the hook stays valid when a
  // new home scene replaces the UIManager.
  ProductHooks::Current().loadStorePanel = [](int panelId) {
    if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(panelId);
  };
}
}  // namespace

UIManager* UIManager::sharedManager() {
  return core::SceneInstance<UIManager>::Get();
}

void UIManager::Awake() {
  // Published first, so that anything the following steps run can already find this loader.
  core::SceneInstance<UIManager>::Set(*this);
  AppDelegate& app = AppDelegate::sharedManager();
  // The version check is true only once after an update, so its answer goes straight to the load
  // that needs it; an extra call elsewhere could use it up.
  app.LoadUserInfo(CanReplaceDBFile());
  ProductData::ReloadProductData();
  QuestData::ReloadQuestData();
  InstallProductHooks();
  PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kResourceClaimAnimation,
                                               transform().parent());
  // The default -1 stands for a value not yet stored, so the log line and the write happen once
  // per player and later starts keep what is there.
  if (engine::PlayerPrefs::GetInt(Constants::levelUnderWater, -1) == -1) {
    Log::L("UnderWater");
    engine::PlayerPrefs::SetInt(Constants::levelUnderWater, 1);
  }
}

void UIManager::Start() {
  OpenStartPanels();
}

void UIManager::OpenStartPanels() {
  LoadStorePanel(PanelId(Panel::tbStart));
  LoadStorePanel(PanelId(Panel::Home));
  AppDelegate& app = AppDelegate::sharedManager();
  if (app.startPanelIndex != -1) {
    const int requested = app.startPanelIndex;
    // Cleared before the load so that a request serves one visit: a stored 5 opens the team screen
    // now, and the next home load finds -1.
    app.startPanelIndex = -1;
    LoadStorePanel(requested);
  }
  if (const auto& refresh = WalletHooks::Current().refreshLevelScoreBar) refresh();
  // A return to the home scene after the first start-up of this run; on the first start the
  // overlay opens the cross-promotion panel itself when it completes.
  if (ShellPorts::Current().gameLoader().loadCompleted() && TagManager::GetCrossPromoMiniStatus())
    LoadStorePanel(PanelId(Panel::CrossPromoMini));
  LoadStorePanel(PanelId(Panel::AppRating));
  LoadStorePanel(PanelId(Panel::VIPStatus));
}

// Cases that return are finished; cases that break go on to create a new instance below. The kept
// pointer is null for ids without a field, and the handle it points to is empty when the panel was
// never made or has been destroyed, so both are tested.
void UIManager::LoadStorePanel(int id, engine::Transform*) {
  const PanelEntry* entry = PanelTable::Find(id);
  if (!entry) {
    spdlog::debug("[home] panel id {} opens nothing", id);
    return;
  }
  ObjectRef* kept = KeptField(id);
  switch (entry->mode) {
    case PanelMode::Kept:
      if (kept && *kept) {
        (*kept)->SetActive(true);
        // Showing a hidden panel again counts as opening it, so the drawer has to give way here
        // too.
        KeepOverDrawer(**kept);
        return;
      }
      break;
    case PanelMode::Once:
      // A hidden instance also stops the call and stays hidden; whoever hid it must show it again.
      if (kept && *kept) return;
      break;
    case PanelMode::New:
    case PanelMode::Unkept:
      break;
    case PanelMode::BattleScene:
      engine::Process::Current().scenes().LoadScene(static_cast<int>(ScenceIndex::Battle));
      return;
    case PanelMode::PgBoard:
      ShellPorts::Current().pgBoard().LoadPgBoard(CanvasTransform(PanelCanvas::Canvas));
      return;
  }
  engine::GameObject* created = Open(id, entry->canvas);
  // In New mode this overwrites the handle of the previous instance without destroying it. When
  // nothing was created, the old handle stays.
  if (kept && created) *kept = created->handle<engine::GameObject>();
  if (created) KeepOverDrawer(*created);
}

// Walks from the panel towards the root. A nested canvas that does not override sorting is passed
// over, because its own order has no effect. Without a deciding canvas the main canvas's 10 is
// assumed.
int UIManager::DrawOrderOf(const engine::GameObject& panel) {
  // The nearest canvas that sorts on its own (a root canvas, or one that overrides the sorting).
  for (const engine::Transform* t = &panel.transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>())
      if (canvas->overrideSorting() || canvas->isRootCanvas()) return canvas->sortingOrder();
  return HomeScene::kOrderCanvas;
}

// With the open drawer at 25, a panel on the pop-up canvas (20) makes it step aside, while one on
// the game canvas (30) leaves it open.
void UIManager::KeepOverDrawer(const engine::GameObject& panel) {
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  if (!drawer || !drawer->isSettingsOn) return;
  // Screens that draw over the open drawer anyway (the shop's, the VIP and user panels it opens)
  // leave it open.
  if (DrawOrderOf(panel) < HomeScene::kOrderOpenSettingsDrawer) drawer->StepAside();
}

engine::GameObject* UIManager::Open(int id, PanelCanvas canvas) {
  engine::GameObject* created = PanelRegistry::Current().Instantiate(id, CanvasTransform(canvas));
  // Recorded here rather than through the kept fields, so that unkept screens such as the spin
  // wheel (303) count as well.
  if (created && canvas == PanelCanvas::Canvas)
    mainCanvasPanels_.push_back(created->handle<engine::GameObject>());
  return created;
}

bool UIManager::MainCanvasPanelShown() {
  // Dead handles must go first, because the check below dereferences each remaining one.
  std::erase_if(mainCanvasPanels_, [](const ObjectRef& panel) { return !panel; });
  return std::any_of(mainCanvasPanels_.begin(), mainCanvasPanels_.end(),
                     [](const ObjectRef& panel) { return panel->activeInHierarchy(); });
}

// Null for PanelCanvas::None and for a canvas that is unset or destroyed.
engine::Transform* UIManager::CanvasTransform(PanelCanvas canvas) {
  ObjectRef* ref = nullptr;
  switch (canvas) {
    case PanelCanvas::Canvas:
      ref = &Canvas;
      break;
    case PanelCanvas::iapCanvas:
      ref = &iapCanvas;
      break;
    case PanelCanvas::Canvas1080_1920:
      ref = &Canvas1080_1920;
      break;
    case PanelCanvas::AnimationCanvas:
      ref = &AnimationCanvas;
      break;
    case PanelCanvas::GameCanvas:
      ref = &GameCanvas;
      break;
    case PanelCanvas::LeaderBoardCanvas:
      ref = &LeaderBoardCanvas;
      break;
    case PanelCanvas::None:
      break;
  }
  if (ref && *ref) return &(*ref)->transform();
  return nullptr;
}

// Casting an id that has no enumerator is well defined, since Panel has int as its fixed
// underlying type; such ids reach the default and keep nothing.
UIManager::ObjectRef* UIManager::KeptField(int id) {
  switch (static_cast<Panel>(id)) {
    case Panel::Home:
      return &homePanel;
    case Panel::BuyProduct:
      return &buyProductPanel;
    case Panel::ProductUpdate:
      return &productUpgradePanel;
    case Panel::MyBook:
      return &bookPanel;
    case Panel::ChooseTeam:
      return &chooseTeamPanel;
    case Panel::MapDesign:
      return &mapDesignPanel;
    case Panel::BuyLand:
      return &buyLand;
    case Panel::BuyFarm:
      return &buyFarm;
    case Panel::Kelp:
      return &kelpMapPanel;
    case Panel::Quest:
      return &questPanel;
    case Panel::CrossPromoMini:
      return &crossPromoMiniPanel;
    case Panel::AppRating:
      return &appRetingPanel;
    case Panel::LandLayout:
      return &landLayoutPanel;
    case Panel::tbStart:
      return &tbStartPanel;
    case Panel::tbGame:
      return &tbGamePanel;
    case Panel::tbGameLeaderBoard:
      return &tbGameLeaderBoard;
    case Panel::tbBuyProduct:
      return &tbBuyProductPanel;
    case Panel::Evolve:
      return &EvolvePanel;
    case Panel::IAP:
      return &iapPanel;
    case Panel::PackChest:
      return &packChestPanel;
    case Panel::PurchaseCompleted:
      return &purchaseCompletedPanel;
    case Panel::ProductDetail:
      return &productDetailpanel;
    case Panel::PanelUser:
      return &paneluser;
    default:
      return nullptr;
  }
}

engine::GameObject* UIManager::GetPanel(int id) {
  // A non-null answer does not prove that a panel is open: GetPanel(106) gives the loader's object
  // even though iapPanel is kept.
  if (!PanelTable::GetPanelAnswersKept(id)) return &gameObject();
  ObjectRef* kept = KeptField(id);
  return kept ? kept->get() : nullptr;
}

bool UIManager::CanReplaceDBFile() {
  return DatabaseManager::CanReplaceDBFile();
}

void UIManager::OnClickChooseTeam() {
  // The panel is opened first so that chooseTeamPanel holds an instance to assign to. A panel that
  // is only shown again gets its values anew on each click.
  LoadStorePanel(PanelId(Panel::ChooseTeam));
  AppDelegate::sharedManager().selectedBattleType = 1;
  if (auto* panel = chooseTeamPanel.get())
    ShellPorts::Current().chooseTeam().AssignValue(*panel, 1, true);
}

void UIManager::ShowGameOver(int, float) {
  // The lambda object dies with this statement while its routine runs on, so it must not capture
  // anything: the routine would read captures from a destroyed closure.
  StartCoroutine([]() -> engine::Routine { co_await engine::WaitForSeconds(0.0f); }());
}

void UIManager::UpdateRewardedData() {
  // Reads the stored count and writes it back plus one; a missing key reads as 0, so the first
  // call stores 1.
  engine::PlayerPrefs::SetInt(strRewardedKey, GetRewardedData() + 1);
}
int UIManager::GetRewardedData() const {
  return engine::PlayerPrefs::GetInt(strRewardedKey, 0);
}

void UIManager::UpdateInterstitialData() {
  // Counts the same way under its own key, so the two totals stay independent.
  engine::PlayerPrefs::SetInt(strInterstitialKey, GetInterstitialData() + 1);
}
int UIManager::GetInterstitialData() const {
  return engine::PlayerPrefs::GetInt(strInterstitialKey, 0);
}
