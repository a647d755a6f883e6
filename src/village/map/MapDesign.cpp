#include "src/village/map/MapDesign.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/campaign/MapData.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/village/map/CampaignMapRules.h"
#include "src/village/map/CampaignOpponents.h"

namespace {

constexpr engine::Vector2 kButtonSize{130, 130};
constexpr float kPathCentreY = -700;  // the page's first unit sits near the bottom of the screen
constexpr engine::Vector2 kDotSize{26, 26};

using village::CampaignMapRules;

engine::Vector2 OnScreen(int index, const std::string& location) {
  const engine::Vector2 p = CampaignMapRules::BattlePosition(index, location, true);
  return {p.x, p.y + kPathCentreY};
}
}  // namespace

MapDesign* MapDesign::sharedManager() {
  return core::SceneInstance<MapDesign>::Get();
}

int MapDesign::getRescueProduct(int battleId) {
  return rescueProductId[std::abs(getRescueStageNumber(battleId) - 1) % 10];
}

engine::GameObject& MapDesign::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("MapDesign", parent);
  root.SetActive(false);  // wakes once its fields are set
  ShellUi::AddImage(root, engine::Color::FromRGBA8(10, 40, 80));
  auto& map = root.AddComponent<MapDesign>();
  engine::Transform* inside = &root.transform();
  engine::GameObject& bg1 = ShellUi::Rect("imgMapBackground1", inside, {0, -480}, {1080, 960});
  map.imgMapBackground1 =
      ShellUi::AddImage(bg1, engine::Color::FromRGBA8(40, 120, 160)).handle<engine::Image>();
  map.imgMapBackground1->setRaycastTarget(false);
  engine::GameObject& bg2 = ShellUi::Rect("imgMapBackground2", inside, {0, 480}, {1080, 960});
  map.imgMapBackground2 =
      ShellUi::AddImage(bg2, engine::Color::FromRGBA8(30, 100, 150)).handle<engine::Image>();
  map.imgMapBackground2->setRaycastTarget(false);
  map.mapDesignScorll = ShellUi::Fill("Content", inside).handle<engine::GameObject>();
  map.btnCross = ShellUi::CaptionButton("btnCross", inside, {450, 850}, {120, 120}, "X")
                     .handle<engine::Button>();
  engine::Text& title = ShellUi::Label("Title", inside, {-60, 850}, {760, 110}, "", 64);
  title.setColor(engine::Color::white());
  root.SetActive(true);
  return root;
}

void MapDesign::Awake() {
  core::SceneInstance<MapDesign>::Set(*this);
  if (auto* button = btnCross.get()) button->onClick.AddListener([this] { CrossCallBack(); });
  engine::PlayerPrefs::SetInt(kNewBattleUnlocked, 0);
  loadBattleData();
}

void MapDesign::Start() {
  started_ = true;
  loadAllBattles();
}

void MapDesign::OnDisable() {
  for (const auto& ref : allBtnBattles)
    if (auto* button = ref.get()) engine::DOTween::Kill(button->transform());
  if (auto* fight = btnFight.get()) engine::DOTween::Kill(fight->gameObject());
}

void MapDesign::loadBattleData() {
  mapData = MapData::GetCurrentMapData(false);
  loadFighterData();
}

void MapDesign::loadFighterData() {
  loadOpponentFighter();
}

void MapDesign::loadOpponentFighter() {
  if (!mapData || !mapData->battleInfo) return;
  village::CampaignOpponents::Write(*mapData->battleInfo);
}

void MapDesign::loadAllBattles() {
  if (!mapData || !mapData->mapInfo) {
    spdlog::info("[village] the campaign has no map left to show");
    return;
  }
  const int n = CampaignMapRules::BackgroundNumber(mapData->mapInfo->map_id);
  const std::string folder = Constants::folderResourcesImagesFightMapDesign;
  if (auto* image = imgMapBackground1.get())
    image->setSprite(folder + "bg-map-design-" + std::to_string(n));
  if (auto* image = imgMapBackground2.get())
    image->setSprite(folder + "bg-map-design-" + std::to_string(n + 1));
  if (auto* title = gameObject().transform().Find("Title"))
    if (auto* text = title->gameObject().GetComponent<engine::Text>())
      text->setText(mapData->mapInfo->map_name.value_or("Campaign"));
  for (std::size_t j = 0; j < mapData->allBattleInfo.size(); ++j) DrawButton(j);
  DrawDots();
}

void MapDesign::DrawButton(std::size_t index) {
  auto* content = mapDesignScorll.get();
  if (!content) return;
  const auto& info = *mapData->allBattleInfo[index];
  const auto& progress = *mapData->allMyBattle[index];
  if (allBtnBattles.size() <= index) {
    engine::Button& button = ShellUi::CaptionButton(std::to_string(index), &content->transform(),
                                                    {0, 0}, kButtonSize, "");
    const std::string tag = std::to_string(index);
    button.onClick.AddListener([this, tag] { battleCallBack(tag); });
    allBtnBattles.push_back(button.gameObject().handle<engine::GameObject>());
  }
  engine::GameObject& button = *allBtnBattles[index];
  const engine::Vector2 at = OnScreen(static_cast<int>(index), info.battle_location.value_or("0"));
  engine::RectTransform::Of(button).setAnchoredPosition(at);
  const bool current = static_cast<int>(index) == mapData->GetRunningBattleIndex();
  const auto state = progress.is_unlock == 0 ? CampaignMapRules::ButtonState::Locked
                     : current               ? CampaignMapRules::ButtonState::Current
                                             : CampaignMapRules::ButtonState::Unlocked;
  if (auto* image = button.GetComponent<engine::Image>()) {
    image->setSprite(std::string(Constants::folderResourcesImagesFightMapDesign) +
                     CampaignMapRules::ButtonSprite(state));
    image->setColor(state == CampaignMapRules::ButtonState::Locked
                        ? engine::Color::FromRGBA8(90, 90, 100)
                    : state == CampaignMapRules::ButtonState::Current
                        ? engine::Color::FromRGBA8(255, 200, 60)
                        : engine::Color::FromRGBA8(120, 210, 120));
  }
  if (auto* label = button.transform().Find("Text"))
    if (auto* text = label->gameObject().GetComponent<engine::Text>())
      text->setText(progress.is_unlock != 0 ? std::to_string(info.battle_id) : "");
  if (!current) return;
  Pulse(button);
  scrollMoveLocation = at;
  if (!btnFight) {
    engine::Button& fight =
        ShellUi::CaptionButton("btnFight", &content->transform(), {0, 0}, {220, 100}, "Fight");
    fight.onClick.AddListener([this, index] { battleCallBack(std::to_string(index)); });
    btnFight = fight.handle<engine::Button>();
    PulseColour(fight);
  }
  engine::RectTransform::Of(btnFight->gameObject())
      .setAnchoredPosition({at.x, at.y - kFightButtonOffset});
  btnFight->gameObject().transform().SetAsLastSibling();
}

void MapDesign::Pulse(engine::GameObject& button) {
  engine::DOScale(button.transform(), kPulseScale, kPulseSeconds)
      .SetDelay(kPulseDelay)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void MapDesign::PulseColour(engine::Button& button) {
  auto* image = button.gameObject().GetComponent<engine::Image>();
  if (!image) return;
  const engine::Color own = image->color();
  engine::DOTween::Sequence()
      .AppendInterval(kPulseDelay)
      .Append(engine::DOTween::To([image] { return image->color(); },
                                  [image](engine::Color c) { image->setColor(c); },
                                  engine::Color{0.392f, 0.392f, 0.392f, own.a}, kPulseSeconds))
      .Append(engine::DOTween::To([image] { return image->color(); },
                                  [image](engine::Color c) { image->setColor(c); }, own,
                                  kPulseSeconds))
      .SetLoops(-1)
      .SetTarget(button.gameObject());
}

void MapDesign::DrawDots() {
  auto* content = mapDesignScorll.get();
  if (!content) return;
  std::size_t k = 0;
  for (std::size_t i = 1; i < mapData->allBattleInfo.size(); ++i) {
    if (mapData->allMyBattle[i]->is_unlock == 0) continue;
    const auto from = OnScreen(static_cast<int>(i - 1),
                               mapData->allBattleInfo[i - 1]->battle_location.value_or("0"));
    const auto to =
        OnScreen(static_cast<int>(i), mapData->allBattleInfo[i]->battle_location.value_or("0"));
    for (int quarter = 1; quarter <= 3; ++quarter, ++k) {
      if (allImgDot.size() <= k) {
        engine::GameObject& dot =
            ShellUi::Rect(std::to_string(k + 1), &content->transform(), {0, 0}, kDotSize);
        ShellUi::AddImage(dot, engine::Color::white()).setRaycastTarget(false);
        dot.transform().SetSiblingIndex(0);
        allImgDot.push_back(dot.handle<engine::GameObject>());
      }
      const float t = static_cast<float>(quarter) / 4.0f;
      engine::RectTransform::Of(*allImgDot[k])
          .setAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
}

void MapDesign::battleCallBack(const std::string& strTag) {
  Log::L("battleCallBack------");
  if (!mapData) return;
  int index = -1;
  try {
    index = std::stoi(strTag);
  } catch (const std::exception&) {
    return;
  }
  if (index < 0 || index >= static_cast<int>(mapData->allMyBattle.size())) return;
  const auto& progress = *mapData->allMyBattle[static_cast<std::size_t>(index)];
  if (progress.is_unlock == 1 && progress.is_claim == 0) startBattle(0);
}

void MapDesign::startBattle(float) {
  const auto selected = mapData;
  CrossCallBack();
  loadFighterData();
  if (!selected || !selected->mapInfo || !selected->battleInfo) return;
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = selected->mapInfo->map_id;
  app.selectedBattle = selected->battleInfo->battle_id;
  app.selectedBattleType = 1;
}

void MapDesign::CrossCallBack() {
  engine::GameObject::Destroy(gameObject());
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(kMapHubPanel);
}
