#include "src/modes/arena/brawl/screens/StartPanel.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/campaign/MapData.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlLauncher.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/HubRules.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shell/widgets/DestroyObj.h"
#include "src/village/map/CampaignOpponents.h"
#include "src/village/market/PanelMarket.h"
#include "src/village/olderupgrade/ProductUpgrade.h"
#include "src/village/store/BuyProduct.h"
#include "src/village/store/PanelProductDetail.h"
#include "src/village/upgrade/ProductEvolve.h"
#include "src/village/upgrade/ProductUpgrade3.h"

namespace Tidebrawl {

namespace {
// In the home's creature stand, seen by the home camera at the left of the creature section.
constexpr engine::Vector3 kModelPosition{-1.38f, 3.45f, -1};
constexpr float kModelScale = 1.5f;
constexpr engine::Vector3 kModelRotation{28, 150, 23};
constexpr engine::Vector3 kEvolveFxPosition{-0.5f, 21, -25};
constexpr engine::Vector3 kEvolveFxRotation{0, 180, 90};
constexpr float kEvolveFxSeconds = 3.5f;
}  // namespace

StartPanel* StartPanel::SharedManager() {
  return core::SceneInstance<StartPanel>::Get();
}

engine::GameObject& StartPanel::Build(engine::Transform* parent) {
  // A strip under the home screen's counters, between them and the side buttons, so the hub's
  // showcase, mode buttons and mini-game tiles stay visible and reachable.
  engine::GameObject& root = ShellUi::Rect("StartPanel", parent, {0, 676}, {1080, 180});
  auto& panel = root.AddComponent<StartPanel>();
  // While another panel covers the start panel, its strip and section are hidden with its model.
  panel.coverGroup = root.AddComponent<engine::CanvasGroup>().handle<engine::CanvasGroup>();
  panel.imgBackground =
      ShellUi::AddImage(root, engine::Color::FromRGBA8(10, 40, 80, 230)).handle<engine::Image>();
  engine::Transform* r = &root.transform();
  const auto button = [r](const char* name, float x, float w, const char* caption) {
    return ShellUi::CaptionButton(name, r, {x, 0}, {w, 130}, caption).handle<engine::Button>();
  };
  panel.btnBuyProduct = button("BuyProductButton", -445, 170, "Shop");
  panel.btnQuest = button("QuestButton", -270, 165, "Quests");
  panel.btnBattle = button("BattleButton", -100, 160, "Battle");
  panel.btnPlay = button("PlayButton", 95, 210, "Play");
  panel.btnInApp = button("InAppButton", 270, 120, "+$");
  panel.btnPackChest = button("PackChestButton", 397, 115, "Pack");
  panel.btnSettings = button("SettingsButton", 497, 70, "\u2261");  // the settings drawer
  return root;
}

void StartPanel::Awake() {
  core::SceneInstance<StartPanel>::Set(*this);
  // A round started from any button (the hub's Play too) closes the start panel.
  if (auto* manager = Tidebrawl::GameManager::Instance())
    manager->onGameStart.push_back([self = handle<StartPanel>()] {
      if (auto* p = self.get()) p->CrossCallBack();
    });
}

void StartPanel::OnDestroy() {
  core::SceneInstance<StartPanel>::Clear(*this);
  DestroyModel();
}

void StartPanel::Start() {
  gameCounter = engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0);
  LoadProduct(0);
  CreateProductUpgrade();
  const auto wire = [](const engine::Handle<engine::Button>& b, auto fn) {
    if (auto* button = b.get()) button->onClick.AddListener(fn);
  };
  wire(btnPlay, [this] { playCallBack(); });
  wire(btnBuyProduct, [this] { buyProductCallBack(); });
  wire(btnBookButton, [this] { bookCallback(); });
  wire(btnQuest, [this] { QuestCallBack(); });
  wire(btnSettings, [this] { btnSettingsCallBack(); });
  wire(btnBattle, [this] { BattleCallBack(); });
  wire(btnInApp, [this] { InAppCallBack(); });
  wire(btnPackChest, [this] { PackChestButtonCallback(); });
  updateScoreBar();
  if (auto* sound = SoundManager::SharedManager()) sound->PlayMainMenuAudio();
}

void StartPanel::CreateProductUpgrade() {
  engine::GameObject* made =
      PanelRegistry::Current().InstantiateTemplate(ProductUpgrade::kTemplateName, &transform());
  auto* section = made ? made->GetComponent<ProductUpgrade>() : nullptr;
  if (!section) return;
  productUpgrade = made->handle<engine::GameObject>();
  const auto self = handle<StartPanel>();
  section->loadProduct = [self](int productId) {
    if (auto* panel = self.get()) panel->LoadProduct(productId);
  };
  section->evolveFX = [self] {
    if (auto* panel = self.get()) panel->EvolveFXMethod();
  };
  section->model = [self]() -> engine::GameObject* {
    auto* panel = self.get();
    return panel ? panel->animProduct.get() : nullptr;
  };
}

void StartPanel::DestroyModel() {
  if (modelStand_) engine::GameObject::Destroy(*modelStand_);
  if (animProduct) engine::GameObject::Destroy(*animProduct);
  modelStand_ = {};
  animProduct = {};
}

void StartPanel::LoadProduct(int productId) {
  DestroyModel();
  AnimPreFabsList& factory = AnimPreFabsList::Ensure();
  engine::GameObject* made = nullptr;
  if (productId != 0) {
    made = &factory.GetAnimObject(productId, 1, true, nullptr);
    currentAgeLevel = 1;
  } else {
    made = factory.GetRunningAnimObject(true);
    const auto selected = ProductData::GetSelectedProductData();
    currentAgeLevel = selected ? AnimPreFabsList::AgeLevelOf(*selected) : 1;
  }
  if (!made) return;
  // The model stands on a pivot of its own in the shared holder, so that the evolve effect turns
  // and shakes it where it stands.
  engine::GameObject& stand =
      engine::GameObject::Create("StartPanelStand", made->transform().parent());
  stand.transform().setLocalPosition(kModelPosition);
  modelStand_ = stand.handle<engine::GameObject>();
  made->transform().SetParent(&stand.transform(), false);
  made->transform().setLocalPosition({0, 0, 0});
  made->transform().setLocalEulerAngles(kModelRotation);
  made->transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  animProduct = made->handle<engine::GameObject>();
  ShowModel();
}

void StartPanel::ShowModel() {
  const bool shown = modelShown_ && !coveredByHomePanel_;
  if (auto* group = coverGroup.get()) {
    group->setAlpha(shown ? 1.0f : 0.0f);
    group->setBlocksRaycasts(shown);
  }
  if (auto* stand = modelStand_.get(); stand && stand->activeSelf() != shown)
    stand->SetActive(shown);
}

bool StartPanel::CoveredByHomePanel() {
  UIManager* ui = UIManager::sharedManager();
  if (!ui) return false;
  // Any screen of the main canvas (quests, spin, jigsaw, pass, shortfall prompt, pack offer...).
  if (ui->MainCanvasPanelShown()) return true;
  // The village's full-screen panels of the main canvas, which sits under the start panel's.
  for (const auto* panel : {&ui->bookPanel, &ui->chooseTeamPanel, &ui->mapDesignPanel, &ui->buyLand,
                            &ui->buyFarm, &ui->kelpMapPanel})
    if (const auto* open = panel->get(); open && open->activeInHierarchy()) return true;
  // The village's creature screens, whose creature stands in the world behind their open window
  // (a kept panel stays alive, switched off, when closed).
  const auto shown = [](const engine::Behaviour* screen) {
    return screen && screen->gameObject().activeInHierarchy();
  };
  return shown(Fernhaven::Scripts::PanelMarket::PanelMarket::Instance()) ||
         shown(PanelProductDetail::SharedManager()) || shown(BuyProduct::SharedManager()) ||
         shown(ProductEvolve::Sharedmanager()) || shown(ProductUpgrade3::Instance());
}

void StartPanel::OnEnable() {
  ShowModel();
}

void StartPanel::OnDisable() {
  if (auto* stand = modelStand_.get(); stand && stand->activeSelf()) stand->SetActive(false);
}

void StartPanel::LateUpdate() {
  // Applied every frame: a panel that faded the home's screens while it was open gives the
  // strip's group back as it found it when it goes, which may be from before this frame's state.
  coveredByHomePanel_ = CoveredByHomePanel();
  ShowModel();
}

void StartPanel::updateScoreBar() {
  if (auto* section = ProductUpgrade::sharedManager()) section->UpdateScoreBar();
}

void StartPanel::EvolveFXMethod() {
  StartCoroutine(UpdateProduct(handle<StartPanel>()));
}

engine::Routine StartPanel::UpdateProduct(engine::Handle<StartPanel> self) {
  const auto selected = ProductData::GetSelectedProductData();
  const int age = selected ? AnimPreFabsList::AgeLevelOf(*selected) : 1;
  if (!self || age == self->currentAgeLevel) co_return;
  engine::GameObject& fx = engine::GameObject::Create("EvolveFX");
  fx.transform().setPosition(kEvolveFxPosition);
  fx.transform().setEulerAngles(kEvolveFxRotation);
  fx.transform().setLocalScale({6, 6, 6});
  fx.AddComponent<engine::MeshView>("Burst", engine::Color::FromRGBA8(255, 230, 120, 255))
      .followsPose = false;
  fx.AddComponent<DestroyObj>().timer = kEvolveFxSeconds;
  if (auto* stand = self->modelStand_.get()) {
    engine::Transform* holder = &stand->transform();
    engine::DOShakeScale(*holder, 1.0f, 0.1f, 10, 90, true);
    engine::DORotate(*holder, {0, 450, 0}, 1.5f, engine::RotateMode::FastBeyond360)
        .SetLoops(2, engine::LoopType::Restart);
  }
  co_await engine::WaitForSeconds(3.0f);
  if (!self) co_return;
  if (auto* background = self->imgBackground.get()) {
    const auto image = self->imgBackground;
    engine::DOColor(
        *background, [image] { return image ? image->color() : engine::Color::white(); },
        [image](engine::Color c) {
          if (auto* i = image.get()) i->setColor(c);
        },
        engine::Color::FromRGBA8(65, 70, 90, 255), 2.0f)
        .SetLoops(2, engine::LoopType::Yoyo);
  }
  if (auto* model = self->animProduct.get(); model && selected && selected->productInfo)
    AnimPreFabsList::Ensure().SetPlayerTexture(*model, selected->productInfo->productid, age);
  self->currentAgeLevel = age;
}

void StartPanel::Open(int panelId) {
  ArenaContext::Current().services().OpenPanel(panelId);
}

void StartPanel::playCallBack() {
  if (closing_) return;
  if (const auto& keepOn = HubServices::Current().keepScreenOn) keepOn();
  const int level = engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0);
  const int playCount = engine::PlayerPrefs::GetInt(Constants::GetMapIndexKey(level - 1), 0);
  const auto start =
      HubRules::DecideBrawlStart(gameCounter, TagManager::IsLandLayoutEnabled(), level, playCount,
                                 AppDelegate::sharedManager().gameCountToNextLevel);
  switch (start.kind) {
    case HubRules::BrawlStartKind::MapList:
      Open(PanelId(Panel::LandLayout));
      return;
    case HubRules::BrawlStartKind::Map0:
      if (!BrawlLauncher::StartBrawl(0, false)) return;
      break;
    case HubRules::BrawlStartKind::Map:
      if (!BrawlLauncher::StartBrawl(start.mapIndex, start.bonus)) return;
      break;
  }
  LoadGame();
}

void StartPanel::LoadGame() {
  EnterArena();
  CrossCallBack();
}

void StartPanel::EnterArena() {
  if (auto* manager = Tidebrawl::GameManager::Instance()) manager->ActivateUnderwater();
  // The home hub leaves as after its own Play: its creatures and its panel go.
  if (auto* hub = StartPanelFight::Instance()) hub->LoadGame();
  SoundManager::PlayShared(&SoundManager::PlayButton);
  if (auto* sound = SoundManager::SharedManager()) sound->PlayBackGroundAudio();
}

void StartPanel::CrossCallBack() {
  if (closing_) return;
  closing_ = true;
  DestroyModel();
  engine::GameObject::Destroy(gameObject());
}

void StartPanel::buyProductCallBack() {
  Open(PanelId(Panel::tbBuyProduct));
}
void StartPanel::bookCallback() {
  Open(PanelId(Panel::MyBook));
}
void StartPanel::QuestCallBack() {
  Open(PanelId(Panel::Quest));
}
void StartPanel::PackChestButtonCallback() {
  Open(PanelId(Panel::PackChest));
}
void StartPanel::InAppCallBack() {
  Open(PanelId(Panel::IAP));
  GoToPanel();
}

void StartPanel::btnSettingsCallBack() {
  // The home's settings drawer slides in or out; when the home has none, the panel makes one of
  // its own, once.
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  if (!drawer) {
    if (!settingsLayer) {
      UIManager* ui = UIManager::sharedManager();
      engine::Transform* canvas = ui && ui->Canvas ? &ui->Canvas->transform() : &transform();
      if (engine::GameObject* made =
              PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kSettingsLayer, canvas))
        settingsLayer = made->handle<engine::GameObject>();
    }
    drawer = settingsLayer ? settingsLayer->GetComponent<SettingsLayer>() : nullptr;
  }
  if (drawer) drawer->SettingsCallBack();
}

void StartPanel::GoToPanel() {
  ArenaContext::Current().services().SetMiniCrossPromoActive(false);
  modelShown_ = false;
  ShowModel();
}

void StartPanel::ReturnFromPanel() {
  ArenaContext::Current().services().SetMiniCrossPromoActive(true);
  modelShown_ = true;
  ShowModel();
}

void StartPanel::BattleCallBack() {
  auto map = MapData::GetCurrentMapData(false);
  if (!map || !map->battleInfo) {
    // Every campaign battle is claimed: there is nothing to fight.
    spdlog::info("[brawl] start panel: no campaign battle left to fight");
    return;
  }
  CrossCallBack();
  // The campaign's own way: the old opponents replaced by the battle's team in one transaction,
  // an entry that is not a creature id and a level skipped.
  village::CampaignOpponents::Write(*map->battleInfo);
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = map->mapId;
  app.selectedBattle = map->battleInfo->battle_id;
  app.selectedBattleType = 1;
  Open(PanelId(Panel::FightDragonAuto));
}

}  // namespace Tidebrawl
