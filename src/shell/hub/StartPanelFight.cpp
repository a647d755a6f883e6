/*
 * Builds the home hub, wires its buttons and carries a play tap through to a running mode. Build
 * creates the controls on an inactive object; once awake, Start adds the showcase, settings drawer
 * and overlay, borrows their buttons and only then binds everything. A tap goes through Launch,
 * which refuses before changing anything or starts the pick routine; for Brawl, StartGame then
 * chooses between a map and the map list, and LoadGame hands over to the arena and destroys the
 * hub. The saved showcase page, the session counter and launching_ tie these steps together.
 */
#include "src/shell/hub/StartPanelFight.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/HubRules.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/minigames/MiniGameManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/settings/NotchFix.h"
#include "src/shell/settings/PanelHomeHelper.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/sound/SoundManager.h"

namespace {
// Both overloads skip an empty handle, so callers can name controls that were never created, such
// as the overlay's buttons when there is no main canvas.
void Show(const engine::Handle<engine::Button>& button, bool visible) {
  if (button) button->gameObject().SetActive(visible);
}
void Show(const engine::Handle<engine::GameObject>& obj, bool visible) {
  if (obj) obj->SetActive(visible);
}

void Open(Panel panel) {
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(PanelId(panel));
}

// What a button opens may not be in this build yet: the tap then logs and leaves the hub as it is.
bool PanelMissing(Panel panel, const char* button) {
  if (PanelRegistry::Current().Has(PanelId(panel))) return false;
  spdlog::warn("[hub] {}: panel {} is not in this build; the hub stays as it is", button,
               PanelId(panel));
  // True means missing, so callers use it as the condition for an early return, before they hide
  // or change anything.
  return true;
}
bool SceneMissing(const char* scene, const char* button) {
  if (engine::Process::Current().scenes().HasScene(scene)) return false;
  spdlog::warn("[hub] {}: scene \"{}\" is not in this build; the hub stays as it is", button,
               scene);
  return true;
}

void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

// Null when there is no UIManager or it has no canvas yet; Start then creates no overlay, and the
// overlay's button handles stay empty.
engine::Transform* MainCanvas() {
  auto* manager = UIManager::sharedManager();
  return manager && manager->Canvas ? &manager->Canvas->transform() : nullptr;
}

int OwnedCount() {
  return static_cast<int>(AppDelegate::sharedManager().allProductData.size());
}

// The resource id only picks the icon. The returned handle is the number's text, which shows "0"
// until UpdateScoreBar fills it.
engine::Handle<engine::Text> Counter(const std::string& name, int resid, engine::Transform* parent,
                                     engine::Vector2 at) {
  engine::GameObject& box = ShellUi::Rect(name, parent, at, {280, 110});
  ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.85f});
  ShellUi::AddImage(ShellUi::Rect("Icon", &box.transform(), {-95, 0}, {80, 80}),
                    engine::Color::white(), ResourceUtility::ResourceImageGetter(resid));
  return ShellUi::Label("Value", &box.transform(), {35, 0}, {180, 90}, "0", 44)
      .handle<engine::Text>();
}
// Relies on the caption being a child named "Text"; without one the handle is empty and Start
// leaves that caption untranslated.
engine::Handle<engine::Text> CaptionOf(engine::Button& button) {
  engine::Transform* label = button.gameObject().transform().Find("Text");
  engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->handle<engine::Text>() : engine::Handle<engine::Text>{};
}
}  // namespace

StartPanelFight* StartPanelFight::Instance() {
  return core::SceneInstance<StartPanelFight>::Get();
}

engine::GameObject& StartPanelFight::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("StartPanelFight", parent);
  root.SetActive(false);  // wakes once its fields are set
  // The hub's buttons at the screen's edges stay clear of display cut-outs.
  root.AddComponent<Tovrik::NotchFix>();
  auto& hub = root.AddComponent<StartPanelFight>();
  engine::Transform* inside = &root.transform();

  engine::GameObject& bg = ShellUi::Fill("Bg", inside);
  hub.imgBg = ShellUi::AddImage(bg, engine::Color::clear()).handle<engine::Image>();
  // The background fills the whole panel, so it must not take the taps meant for what lies around
  // and behind the controls.
  hub.imgBg->setRaycastTarget(false);

  // Only the builders are stored here; Start calls them, so the showcase and the overlay are
  // created after the hub has registered itself as the instance.
  hub.startPanelProductPrefab = &StartPanelProduct::Build;
  hub.PanelHomeHelperPrefab = &PanelHomeHelper::Build;
  // The lambda dereferences what InstantiateTemplate returns, so it is set only when the template
  // is registered. Otherwise settingsPrefab stays empty and Start asks the registry itself.
  if (PanelRegistry::Current().HasTemplate(PanelRegistry::kSettingsLayer)) {
    hub.settingsPrefab = [](engine::Transform* parent) -> engine::GameObject& {
      return *PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kSettingsLayer, parent);
    };
  }
  if (PanelRegistry::Current().HasTemplate(PanelRegistry::kProductUpgrade)) {
    hub.prePanelLevelUp = [](engine::Transform* parent) -> engine::GameObject& {
      return *PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kProductUpgrade, parent);
    };
  }
  hub.txtBucksValue = Counter("Bucks", 3, inside, {30, 840});
  // The page buttons sit in the free band above the play buttons, inside the side buttons' column
  // and beside the front slot, so each can be tapped on its own.
  engine::GameObject& holder = ShellUi::Rect("LeftRight", inside, {0, -130}, {1080, 160});
  hub.leftRightBtnHolder = holder.handle<engine::GameObject>();
  hub.btnLeft = ShellUi::CaptionButton("btnLeft", &holder.transform(), {-270, 0}, {120, 150}, "<")
                    .handle<engine::Button>();
  hub.btnRight = ShellUi::CaptionButton("btnRight", &holder.transform(), {270, 0}, {120, 150}, ">")
                     .handle<engine::Button>();
  // Between the back slots of the showcase, clear of the village's button column on the right.
  hub.btnMarket = ShellUi::CaptionButton("btnMarket", inside, {0, 200}, {190, 110}, "All Sharks")
                      .handle<engine::Button>();

  engine::Button& play = ShellUi::CaptionButton("btnPlay", inside, {0, -330}, {400, 170}, "Brawl");
  hub.btnPlay = play.handle<engine::Button>();
  hub.btnBrawlTxt = CaptionOf(play);
  engine::Button& snipe =
      ShellUi::CaptionButton("btnLongsight", inside, {-370, -330}, {260, 150}, "Snipe");
  hub.btnLongsight = snipe.handle<engine::Button>();
  hub.btnSnipeTxt = CaptionOf(snipe);
  hub.btnMaulfin = ShellUi::CaptionButton("btnMaulfin", inside, {370, -330}, {260, 150}, "Breach")
                       .handle<engine::Button>();

  engine::GameObject& bar = ShellUi::Rect("ResourceBar", inside, {0, 700}, {600, 100});
  ShellUi::AddImage(bar, engine::Color{0, 0, 0, 0.4f});
  hub.resourceBarPrefabs = bar.handle<engine::GameObject>();
  // Starts hidden, and both ShowAllProducts and HideAllUIStuff hide it again, so it appears only
  // through SetResourceBarVisible(true).
  bar.SetActive(false);

  hub.miniGameList = MiniGameManager::Build(inside).handle<engine::GameObject>();
  root.SetActive(true);
  return root;
}

void StartPanelFight::Awake() {
  // Registered in Awake so that code run from Start, the showcase's builder included, can already
  // find the hub through Instance().
  core::SceneInstance<StartPanelFight>::Set(*this);
  isAndroid_11 = AppDelegate::GetAndroidOSVersion() == 11;
  // Runs before Start copies the overlay's plus button into btnCoinPlus, so that button is not
  // affected. Moved after that copy, the call would hide the overlay's button in the Chinese
  // build.
  HideCoinPlusInChineseBuild();
}

// The order matters: the drawer and the overlay supply buttons that BindButtons attaches to, and
// the counters and visibility rules need those handles filled.
void StartPanelFight::Start() {
  engine::GameObject& showcase = startPanelProductPrefab ? startPanelProductPrefab(&transform())
                                                         : StartPanelProduct::Build(&transform());
  objStartPanelProduct = showcase.handle<engine::GameObject>();

  // A drawer that already exists is reused. It sits under the main canvas and LoadGame does not
  // destroy it, so creating one each time could leave two.
  if (auto* drawer = SettingsLayer::SharedManager()) {
    settingsLayer = drawer->gameObject().handle<engine::GameObject>();
  } else if (settingsPrefab) {
    settingsLayer = settingsPrefab(MainCanvas()).handle<engine::GameObject>();
  } else if (auto* made = PanelRegistry::Current().InstantiateTemplate(
                 PanelRegistry::kSettingsLayer, MainCanvas())) {
    settingsLayer = made->handle<engine::GameObject>();
  }
  if (auto* drawer = settingsLayer ? settingsLayer->GetComponent<SettingsLayer>() : nullptr) {
    settings = drawer->handle<SettingsLayer>();
    btnSettings = drawer->btnSettigs;
  }

  // Read once: DestinationExists and StartGame both decide on this copy, so the check at the tap
  // and the start after the pick agree even if the saved counter changes in between.
  gameCounter = engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0);

  if (engine::Transform* canvas = MainCanvas()) {
    engine::GameObject& overlay =
        PanelHomeHelperPrefab ? PanelHomeHelperPrefab(canvas) : PanelHomeHelper::Build(canvas);
    // First in the main canvas: a screen opened before the hub started (the book a victory asks
    // for) and every later one draws over the overlay's buttons and counter.
    overlay.transform().SetSiblingIndex(0);
    panelHomeHelper = overlay.handle<engine::GameObject>();
    // These buttons belong to the overlay; the hub keeps handles to them so that it can bind, show
    // and hide them like its own.
    if (auto* helper = overlay.GetComponent<PanelHomeHelper>()) {
      btnPGBoard = helper->btnPGBoard;
      btnQuest = helper->btnQuest;
      btnSpinWheel = helper->btnSpinWheel;
      btnJigsaw = helper->btnJigsaw;
      btnPass = helper->btnPass;
      btnCoinPlus = helper->btnPlus;
      txtCoinsValue = helper->txtResourceValue;
    }
  }
  BindButtons();

  auto& texts = LocalizationManager::GetInstance();
  if (auto* t = btnSnipeTxt.get()) t->setText(texts.getLocalizedString("Snipe"));
  if (auto* t = btnBrawlTxt.get()) t->setText(texts.getLocalizedString("Brawl"));

  // The page is the one saved by the last TurnPage, or 0 when none was saved.
  CheckLeftRightBtn(engine::PlayerPrefs::GetInt(Constants::startPanelProductPage, 0));
  SetLowerButtons();
  UpdateScoreBar();
  if (auto* sound = SoundManager::SharedManager()) sound->PlayMainMenuAudio();

  HubServices& services = HubServices::Current();
  // The id is kept because OnDestroy needs it to unsubscribe; the same holds for walletListener_
  // below.
  loadingListener_ = services.loadingComplete.Subscribe([this] { OnloadingComplete(); });
  // Snipe and Quest are not offered on Android 11. ShowAllProducts, LoadQuest and
  // OnloadingComplete test the same flag, so a change here has to be made there too.
  if (isAndroid_11) {
    Show(btnLongsight, false);
    Show(btnQuest, false);
  }
  auto* manager = UIManager::sharedManager();
  // An open quest panel keeps the small promo ad from starting; otherwise it needs the total game
  // count to have reached the enabled level and the service to be set.
  const bool questOpen = manager && manager->GetPanel(PanelId(Panel::Quest)) != nullptr;
  if (!questOpen &&
      ModeLauncher::Current().TotalGameCount() >= TagManager::GetCrossPromoMiniRectEnabledLevel() &&
      services.showCrossPromoMiniAd)
    services.showCrossPromoMiniAd();
  walletListener_ = ResourcesData::onUpdateResource().Subscribe([this] { UpdateScoreBar(); });
}

// Both listeners hold a plain pointer to this hub, so they must be gone before it is. An id of 0
// means not subscribed, as when the hub is destroyed before its Start ran.
void StartPanelFight::OnDestroy() {
  if (walletListener_ != 0) ResourcesData::onUpdateResource().Unsubscribe(walletListener_);
  if (loadingListener_ != 0) HubServices::Current().loadingComplete.Unsubscribe(loadingListener_);
  walletListener_ = loadingListener_ = 0;
}

// The reward buttons only play a sound and open their panel, so their lambdas need no hub; the
// others go to methods that check or change hub state.
void StartPanelFight::BindButtons() {
  const HubServices& services = HubServices::Current();
  Bind(btnPGBoard, [] {
    SoundManager::PlayShared(&SoundManager::pgBoardBtnSFX);
    Open(Panel::PGBoard);
  });
  Bind(btnSpinWheel, [] {
    SoundManager::PlayShared(&SoundManager::spinBtnSFX);
    Open(Panel::SpinWheel);
  });
  Bind(btnJigsaw, [] {
    SoundManager::PlayShared(&SoundManager::jigsawBtnSFX);
    Open(Panel::Jigsaw);
  });
  // The jigsaw button shows only while the service reports a product id other than 0; an unset
  // service counts as no jigsaw.
  Show(btnJigsaw, services.jigsawProductId && services.jigsawProductId() != 0);
  Bind(btnPass, [] {
    SoundManager::PlayShared(&SoundManager::passBtnSFX);
    Open(Panel::Pass);
  });
  Bind(btnSettings, [this] { SettingsCallBack(); });
  Bind(btnMarket, [this] { MarketCallBack(); });
  Bind(btnCoinPlus, [this] { CoinPlusCallback(); });
  Bind(btnLongsight, [this] { LongsightCallBack(); });
  Bind(btnPlay, [this] { PlayCallBack(); });
  Bind(btnQuest, [this] { QuestCallBack(); });
  Bind(btnMaulfin, [this] { MaulfinCallBack(); });
  Bind(btnRight, [this] { PageForward(); });
  Bind(btnLeft, [this] { PageBack(); });
}

// The saved preference is the current page, not a field. LoadNewPage takes no page number, so the
// new page has to be saved before it is called.
void StartPanelFight::TurnPage(int step) {
  int page = engine::PlayerPrefs::GetInt(Constants::startPanelProductPage, 0) + step;
  // The buttons are hidden where they lead nowhere; a stray call stays inside the owned pages.
  const int lastPage = ProductData::ShowcasePageOfNewest(OwnedCount(), StartPanelProduct::MaxSlot);
  // On page 0 a step of -1 gives -1 and is brought back to 0; on the last page a step of +1 stays
  // there. The clamp needs lastPage to be 0 or more.
  page = std::clamp(page, 0, lastPage);
  CheckLeftRightBtn(page);
  engine::PlayerPrefs::SetInt(Constants::startPanelProductPage, page);
  if (auto* showcase = StartPanelProduct::Instance()) showcase->LoadNewPage();
  SoundManager::PlayShared(&SoundManager::TapButton);
}

// Runs at start, on each wallet update, after a new creature and through the wallet hook, so it
// reads the amounts afresh instead of taking a difference. Resource 1 fills the coin text and 3
// the bucks text.
void StartPanelFight::UpdateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  if (auto* t = txtCoinsValue.get())
    t->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(1)));
  if (auto* t = txtBucksValue.get())
    t->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(3)));
  // Also copies the user's level into the preferences; without user info the stored level stays as
  // it was.
  if (const auto& user = AppDelegate::sharedManager().userInfo)
    engine::PlayerPrefs::SetInt(Constants::playerLevel, user->level);
}

// Takes the page as an argument because TurnPage calls it before saving the new one. Both arrows
// are decided together: on page 0 the left one goes, and the right one shows only before the page
// of the newest creature.
void StartPanelFight::CheckLeftRightBtn(int pageNO) {
  Show(btnLeft, HubRules::LeftButtonVisible(pageNO));
  Show(btnRight, HubRules::RightButtonVisible(pageNO, OwnedCount(), StartPanelProduct::MaxSlot));
}

// Overrides the paging rule only until the next CheckLeftRightBtn, which sets the button again
// from the page.
void StartPanelFight::SetRightButtonVisible(bool visible) {
  Show(btnRight, visible);
}

void StartPanelFight::SetResourceBarVisible(bool visible) {
  Show(resourceBarPrefabs, visible);
}

// The market button appears once the owned creatures could fill one showcase page, that is, when
// their count reaches MaxSlot.
void StartPanelFight::SetLowerButtons() {
  Show(btnMarket, HubRules::MarketVisible(OwnedCount(), StartPanelProduct::MaxSlot));
}

// The new creature can be the one that brings the count to MaxSlot, hence the market check. The
// page arrows are not updated here; they have their own hook.
void StartPanelFight::AddNewProduct(const std::shared_ptr<ProductData>& productData) {
  if (auto* showcase = StartPanelProduct::Instance()) showcase->AddNewProduct(productData);
  UpdateScoreBar();
  SetLowerButtons();
}

// Brings the hub back after HideAllProducts or a launch. The holder of the page arrows is shown as
// a whole, so each arrow keeps the state CheckLeftRightBtn last gave it.
void StartPanelFight::ShowAllProducts() {
  Show(panelHomeHelper, true);
  if (auto* showcase = StartPanelProduct::Instance()) showcase->ShowAllProducts();
  Show(settingsLayer, true);
  Show(btnPGBoard, true);
  Show(btnPlay, true);
  Show(btnSettings, true);
  Show(btnMaulfin, true);
  Show(leftRightBtnHolder, true);
  Show(miniGameList, true);
  SetResourceBarVisible(false);
  Show(btnLongsight, !isAndroid_11);
  Show(btnQuest, !isAndroid_11);
  ShellPorts::Current().vip().ShowVIPButton();
  // The market button goes back through its rule and is not simply shown, since the player may own
  // too few creatures.
  SetLowerButtons();
  // Play taps are accepted again from here; without this reset a hub that was shown again would
  // refuse each launch.
  launching_ = false;
}

// Leaves the showcase's creatures alone, so Launch can clear the controls while the pick animation
// still has them to run over. HideAllProducts is the variant that hides the creatures too.
void StartPanelFight::HideAllUIStuff() {
  Show(panelHomeHelper, false);
  Show(settingsLayer, false);
  Show(btnPGBoard, false);
  Show(btnMarket, false);
  Show(btnPlay, false);
  Show(btnSettings, false);
  Show(btnLongsight, false);
  Show(btnQuest, false);
  Show(btnMaulfin, false);
  SetResourceBarVisible(false);
  Show(leftRightBtnHolder, false);
  ShellPorts::Current().vip().HideVIPButton();
}

void StartPanelFight::HideAllProducts() {
  if (auto* showcase = StartPanelProduct::Instance()) showcase->HideAllProducts();
  HideAllUIStuff();
}

// The number passed to Launch is 0 for Brawl, 1 for Snipe and 2 for Breach. DestinationExists and
// the event table in Launch use the same numbering.
bool StartPanelFight::PlayCallBack() {
  return Launch(0);
}
bool StartPanelFight::LongsightCallBack() {
  return Launch(1);
}
bool StartPanelFight::MaulfinCallBack() {
  return Launch(2);
}

bool StartPanelFight::LoadBreachFromHome() {
  AppDelegate& app = AppDelegate::sharedManager();
  // Set before the request, which a launcher may carry out at once; given back when refused.
  const bool before = app.isBreachFromHome;
  app.isBreachFromHome = true;
  if (ModeLauncher::Current().LoadModeScene(kBreachScene)) return true;
  // Puts back the earlier value instead of false, so a flag that was already true survives a
  // refused request.
  app.isBreachFromHome = before;
  return false;
}

// Every refusal returns before launching_ is set or a control is hidden, so a refused tap leaves
// the hub usable. New checks belong above that assignment.
bool StartPanelFight::Launch(int loadSceneNo) {
  if (launching_) return false;  // one pick at a time
  auto* showcase = StartPanelProduct::Instance();
  if (!showcase || showcase->FilledSlotCount() == 0) {
    spdlog::warn("[hub] the team page has no creature; no mode starts");
    return false;
  }
  if (!DestinationExists(loadSceneNo)) return false;
  launching_ = true;
  const HubServices& services = HubServices::Current();
  services.StopCrossPromo();
  // OnloadingComplete tests only whether this key exists, so a player who has tapped Snipe is no
  // longer sent there by the first-session jump. The automatic jump writes 1, a tap writes 2.
  if (loadSceneNo == 1) engine::PlayerPrefs::SetInt(LoadSnipe, 2);
  SoundManager::PlayShared(&SoundManager::PlayButton);
  // The routine gets a handle to the showcase, not a plain pointer, because it runs on over later
  // frames.
  StartCoroutine(StartPanelProduct::PlayerSelectionAnimation(showcase->handle<StartPanelProduct>(),
                                                             loadSceneNo));
  Show(btnPlay, false);
  Show(leftRightBtnHolder, false);
  Show(btnLongsight, false);
  Show(btnMarket, false);
  Show(btnQuest, false);
  if (loadSceneNo == 2) Show(btnMaulfin, false);
  HideAllUIStuff();
  // Indexed by loadSceneNo, so the order must stay Brawl, Snipe, Breach and the number must be 0
  // to 2.
  static constexpr const char* kEvents[] = {"UnderwaterHuntPlay", "LongsightTap", "BreachHuntplay"};
  services.LogEvent(kEvents[loadSceneNo]);
  services.LogEvent("AllPlayBtnTap");
  // Kept for the banner test in StartGame. Until a Brawl launch sets it, it is 0, which is below
  // any positive banner level.
  if (loadSceneNo == 0) currentBrawlLevel = AppDelegate::GetCurrentBrawlLevel();
  return true;
}

bool StartPanelFight::DestinationExists(int loadSceneNo) const {
  switch (loadSceneNo) {
    case 0:
      // Follows the order of HubRules::DecideBrawlStart: the very first game and a disabled map
      // list go straight to a map and need no panel. The short circuit also avoids a pointless
      // warning. If that rule changes, this line must follow.
      return gameCounter == 0 || !TagManager::IsLandLayoutEnabled() ||
             !PanelMissing(Panel::LandLayout, "Brawl");
    case 1:
      return !SceneMissing(kSniperScene, "Snipe");
    default:
      return !SceneMissing(kBreachScene, "Breach");
  }
}

void StartPanelFight::StartGame() {
  const HubServices& services = HubServices::Current();
  if (services.keepScreenOn) services.keepScreenOn();
  const int level = engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0);
  // Play counts are stored per map and maps count from 0, so level 3 reads the count of map 2, the
  // same index DecideBrawlStart returns.
  const int playCount = engine::PlayerPrefs::GetInt(Constants::GetMapIndexKey(level - 1), 0);
  const auto start =
      HubRules::DecideBrawlStart(gameCounter, TagManager::IsLandLayoutEnabled(), level, playCount,
                                 AppDelegate::sharedManager().gameCountToNextLevel);
  ModeLauncherPort& arena = ModeLauncher::Current();
  switch (start.kind) {
    case HubRules::BrawlStartKind::Map0:
      arena.LoadMap(0);
      LoadGame();
      break;
    case HubRules::BrawlStartKind::MapList:
      // The map list opens over a hub that stays alive: LoadGame is not called on this path, so
      // nothing is destroyed yet.
      Open(Panel::LandLayout);
      break;
    case HubRules::BrawlStartKind::Map:
      // The game type is set before LoadMap so that the map loads as a bonus round. For example,
      // level 3 with 5 plays and a gameCountToNextLevel of 5 gives type 1 and then map 2.
      if (start.bonus) arena.SetGameType(1);
      arena.LoadMap(start.mapIndex);
      LoadGame();
      break;
  }
  // Despite its name, IsBannerActivated supplies a level: 0 turns the banner off, and 5 shows it
  // from Brawl level 5 on.
  if (HubRules::ShowBanner(TagManager::IsBannerActivated(), currentBrawlLevel) &&
      services.showBanner)
    services.showBanner();
}

void StartPanelFight::LoadGame() {
  // Whichever button started the round (the hub's or the arena start panel's Play), no home
  // control stays over the arena: the drawer's tab and the VIP button go with the hub.
  HideAllUIStuff();
  ModeLauncher::Current().ActivateUnderwater();
  if (auto* sound = SoundManager::SharedManager()) sound->PlayBackGroundAudio();
  // The creatures are cleared through the showcase first, while its instance can still be reached;
  // its object is destroyed just below.
  if (auto* showcase = StartPanelProduct::Instance()) showcase->DestroyAllProduct();
  // The overlay hangs under the main canvas, not under the hub, so destroying the hub alone would
  // leave it over the arena.
  if (panelHomeHelper) engine::GameObject::Destroy(*panelHomeHelper);
  if (objStartPanelProduct) engine::GameObject::Destroy(*objStartPanelProduct);
  engine::GameObject::Destroy(gameObject());
}

void StartPanelFight::CoinPlusCallback() {
  // Checked before anything is hidden; otherwise a missing shop panel would leave the player on an
  // empty home. ChestCallback repeats the check because it can also be called on its own.
  if (PanelMissing(Panel::IAP, "coin plus")) return;
  HideAllProducts();
  HubServices::Current().StopCrossPromo();
  SoundManager::PlayShared(&SoundManager::TapButton);
  ChestCallback();
}

void StartPanelFight::ChestCallback() {
  if (PanelMissing(Panel::IAP, "chest")) return;
  Open(Panel::IAP);
  const HubServices& services = HubServices::Current();
  if (services.initializeIap) services.initializeIap(1);
}

void StartPanelFight::MarketCallBack() {
  if (PanelMissing(Panel::BuyProduct, "market")) return;
  SoundManager::PlayShared(&SoundManager::btnTapAdd);
  // Set before the panel opens, so the value is in place for anything that reads it while opening.
  AppDelegate::sharedManager().selectedBattleType = 1;
  Open(Panel::BuyProduct);
  HubServices::Current().StopCrossPromo();
  HideAllProducts();
}

// The key is not recorded here: sending once depends on isKeyPresent answering true after the
// first send. Without that hook nothing is sent, since a repeat could not be recognised.
void StartPanelFight::SendProgressionOnce(const char* key, bool logLine) {
  const auto& hooks = ProductHooks::Current();
  if (!hooks.isKeyPresent || hooks.isKeyPresent(key)) return;
  if (logLine) spdlog::info("EVENT: {}", key);
  if (hooks.sendProgressionStatus) hooks.sendProgressionStatus(key);
}

void StartPanelFight::QuestCallBack() {
  // "daily_task_open" counts a quest screen that opened.
  if (PanelMissing(Panel::Quest, "quest")) return;
  // Unlike the market, the quest panel opens with the hub's controls and creatures left showing.
  SoundManager::PlayShared(&SoundManager::TapButton);
  Open(Panel::Quest);
  HubServices::Current().StopCrossPromo();
  SendProgressionOnce("daily_task_open", true);
}

void StartPanelFight::LoadQuest() {
  const int counter = engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0);
  // Skips players whose session counter is 1 or less, and Android 11, where the quest button is
  // hidden too.
  if (counter <= 1 || isAndroid_11) return;
  // The lambda captures nothing and takes the handle as a parameter on purpose: a parameter is
  // copied into the coroutine, while captures would die with the temporary lambda at the first
  // suspension.
  StartCoroutine([](engine::Handle<StartPanelFight> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kQuestDelay);
    // The hub may have been destroyed during the half-second wait, so the handle is tested again.
    if (self) self->QuestCallBack();
  }(handle<StartPanelFight>()));
}

void StartPanelFight::OnloadingComplete() {
  Show(panelHomeHelper, true);
  // The overlay is shown on every device, but the jump is left out on Android 11, where Snipe is
  // not offered.
  if (isAndroid_11) return;
  AppDelegate& app = AppDelegate::sharedManager();
  // With loading complete, a counter of 1 and no LoadSnipe key, the answer is FirstSession. Once
  // the key exists, only the every-session rule can still give a jump.
  const auto jump = HubRules::DecideSnipeJump(
      ShellPorts::Current().gameLoader().loadCompleted(), engine::PlayerPrefs::HasKey(LoadSnipe),
      engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0),
      TagManager::IsSnipeLoadAllSession(), app.allSessionSnipeLoad, app.isInFirstSession);
  if (jump == HubRules::SnipeJump::None) return;
  JumpToSniper(jump == HubRules::SnipeJump::FirstSession);
}

void StartPanelFight::JumpToSniper(bool firstSession) {
  // The load replaces the home at the end of this frame, so what the Sniper scene reads is written
  // after it was accepted; a refused load (no Sniper scene in this build) leaves the jump undone,
  // "LoadSnipe" unset and "first_sniper_open" unsent, for a later session to make.
  if (!ModeLauncher::Current().LoadModeScene(kSniperScene)) return;
  AppDelegate& app = AppDelegate::sharedManager();
  if (firstSession) {
    // This flag also blocks the every-session rule, so a later loading event does not send the
    // player to the Sniper scene again while it stays set.
    app.isInFirstSession = true;
  } else {
    // Uses up the every-session jump; DecideSnipeJump gives no further one until the flag is set
    // again.
    app.allSessionSnipeLoad = false;
  }
  engine::PlayerPrefs::SetInt(LoadSnipe, 1);
  app.snipeBackToHomeCount = 0;
  if (firstSession) SendProgressionOnce("first_sniper_open", false);
}

void StartPanelFight::SettingsCallBack() {
  if (auto* drawer = settings.get()) drawer->SettingsCallBack();
}

void StartPanelFight::ChangeBgForSelectionPage() {
  engine::Image* bg = imgBg.get();
  if (bg == nullptr) return;
  // Build made the background fully transparent, so this tint, at a quarter of full opacity, is
  // what first makes it visible.
  bg->setColor(engine::Color{0.05f, 0.2f, 0.35f, 0.25f});
  if (!selectionPageBgSprite.empty()) bg->setSprite(selectionPageBgSprite);
}

void StartPanelFight::LoadGoalAnimation() {
  engine::Image* arrow = imgGoalArrow.get();
  // The running sequence is stopped before the check for an arrow, so it ends even when the arrow
  // is gone, and a second call does not leave two loops moving the same arrow.
  if (goalAnimSequence.IsActive()) goalAnimSequence.Kill();
  if (arrow == nullptr) return;
  arrow->gameObject().SetActive(false);
  engine::RectTransform& rect = arrow->rectTransform();
  engine::Transform& t = arrow->gameObject().transform();
  const float x = rect.anchoredPosition().x;
  // The closures hold a copy of the handle and test it on each use, so a tween step after the
  // arrow is destroyed does nothing; the getter then falls back to the starting x.
  auto anchoredX = [arrowRef = imgGoalArrow, x] {
    return arrowRef ? arrowRef->rectTransform().anchoredPosition().x : x;
  };
  auto setAnchoredX = [arrowRef = imgGoalArrow](float v) {
    if (arrowRef) arrowRef->rectTransform().setAnchoredX(v);
  };
  goalAnimSequence = engine::DOTween::Sequence();
  // From x = 100 the arrow reaches 120 at 0.25 s and is back at 100 by 0.5 s. It is then squeezed
  // and stretched until 0.7 s and relaxes until 0.9 s, where the endless loop restarts. The
  // negative x scale keeps it mirrored throughout.
  goalAnimSequence.Append(engine::DOTween::To(anchoredX, setAnchoredX, x + 20, 0.25f))
      .Insert(0.26f, engine::DOTween::To(anchoredX, setAnchoredX, x, 0.24f))
      .Insert(0.5f, engine::DOScale(t, engine::Vector3{-0.7f, 1.25f, 1}, 0.2f))
      .Insert(0.7f, engine::DOScale(t, engine::Vector3{-1, 1, 1}, 0.2f))
      .SetLoops(-1)
      .SetTarget(arrow->gameObject());
}

void StartPanelFight::ChooseTeamCallBack() {
  if (auto* badge = imgUserLevel.get()) badge->gameObject().SetActive(false);
  if (auto* label = lblUserLevel.get()) label->gameObject().SetActive(false);
  Show(btnMyBook, false);
  if (!preChooseTeam) {
    spdlog::warn("[StartPanelFight] no team choice panel registered; nothing opened");
    return;
  }
  // Created as a child of the hub, so the panel goes away with it when LoadGame destroys the hub.
  objChooseTeam = preChooseTeam(&transform()).handle<engine::GameObject>();
}

void StartPanelFight::HideCoinPlusInChineseBuild() {
  if (AppDelegate::sharedManager().IsChineseVersion()) Show(btnCoinPlus, false);
}
