/*
 * Shows the campaign map and lets the player pick the current battle. Awake loads the map data and
 * writes that battle's opponents; Start then sizes the scrolled content, makes and draws the
 * buttons and lays the dots. Buttons, battle records and progress records share one index, which
 * also travels as the text tag from a button to battleCallBack. An accepted tap goes on to
 * startBattle, which closes the screen and leaves the choice in AppDelegate. OnDisable ends the
 * two endless pulses that DrawButton starts.
 */
#include "src/village/map/MapDesign.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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
constexpr engine::Vector2 kFightSize{170, 64};  // sits on the lower part of the current battle
constexpr engine::Vector2 kDotSize{26, 26};
// The scroll view: everything below the title bar; the path starts kBottomMargin above the
// content's lower edge and the content reaches kTopMargin past the last battle.
constexpr engine::Vector2 kViewPosition{0, -70};
constexpr engine::Vector2 kViewSize{1080, 1780};
constexpr float kBottomMargin = 120;
constexpr float kTopMargin = 260;
// Each new dot is inserted at this place among the content's children, which moves the children
// from there on, earlier dots included, one place further.
constexpr int kDotSiblingIndex = 5;

using village::CampaignMapRules;

// A battle's place on the scrolled path (x across it, y up it from the content's lower edge).
engine::Vector2 OnPath(int index, const std::string& location) {
  const engine::Vector2 p = CampaignMapRules::BattlePosition(index, location, true);
  // A battle at height 300 by the rules is placed at 420, so that the first buttons do not touch
  // the lower edge.
  return {p.x, p.y + kBottomMargin};
}

// Anchored at the middle of the content's lower edge, so that a child's position is its place on
// the path.
void OnPathAnchors(engine::GameObject& child) {
  auto& rect = engine::RectTransform::Of(child);
  rect.setAnchors({0.5f, 0}, {0.5f, 0});
}
}  // namespace

MapDesign* MapDesign::sharedManager() {
  return core::SceneInstance<MapDesign>::Get();
}

int MapDesign::getRescueProduct(int battleId) {
  // The table repeats after ten stages: battles 1 to 10 are stage 1 and give entry 0, battle 11
  // gives entry 1, and battle 101 is stage 11 and gives entry 0 again. The absolute value keeps
  // the index from going negative for ids of 0 or below.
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

  // The path scrolls up and down inside its view; the backgrounds stay behind it.
  engine::GameObject& view = ShellUi::Rect("mapDesignScorll", inside, kViewPosition, kViewSize);
  ShellUi::AddImage(view, engine::Color{0, 0, 0, 0});  // takes the drags between the buttons
  view.AddComponent<engine::RectMask2D>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.setHorizontal(false);
  engine::GameObject& content = ShellUi::Rect("Content", &view.transform(), {0, 0}, {0, 0});
  auto& rect = engine::RectTransform::Of(content);
  // Stretched across the view's width and fixed to its lower edge. A width delta of 0 therefore
  // means as wide as the view, and with the pivot at the bottom a greater height grows upwards,
  // which leaves the start of the path in place.
  rect.setAnchors({0, 0}, {1, 0});
  rect.setPivot({0.5f, 0});
  rect.setSizeDelta({0, kViewSize.y});
  scroll.setContent(&rect);
  map.mapDesignScorll = scroll.handle<engine::ScrollRect>();
  map.content = content.handle<engine::GameObject>();

  map.btnCross = ShellUi::CaptionButton("btnCross", inside, {450, 850}, {120, 120}, "X")
                     .handle<engine::Button>();
  engine::Text& title = ShellUi::Label("Title", inside, {-60, 850}, {760, 110}, "", 64);
  title.setColor(engine::Color::white());
  // Awake binds the X button through btnCross, so the handle must be filled before this.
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
  // Sizing comes first, because the scroll position is a share of the content's height.
  loadAllBattles();
  ResetScroll();
}

void MapDesign::OnDisable() {
  ResetScroll();
  // Both pulses go back to where they started, then stop.
  for (engine::Tween* pulse : {&animBattle, &animFight}) {
    // A pulse that was not started, as when the map has no running battle, is passed over.
    if (!pulse->IsActive()) continue;
    // Kill alone would leave the scale or colour wherever the pulse had got to.
    pulse->Rewind();
    pulse->Kill();
  }
}

void MapDesign::ResetScroll() {
  // The normalized position 0, 0 is the lower left corner, where the path begins.
  if (auto* scroll = mapDesignScorll.get()) scroll->setNormalizedPosition({0, 0});
}

void MapDesign::loadBattleData() {
  // The callbacks check their index against this same map data, so replacing it calls for
  // redrawing the buttons.
  mapData = MapData::GetCurrentMapData(false);
  loadFighterData();
}

void MapDesign::loadFighterData() {
  loadOpponentFighter();
}

void MapDesign::loadOpponentFighter() {
  // With no current battle the stored opponents are left as they are.
  if (!mapData || !mapData->battleInfo) return;
  village::CampaignOpponents::Write(*mapData->battleInfo);
}

void MapDesign::loadAllBattles() {
  if (!mapData || !mapData->mapInfo) {
    spdlog::info("[village] the campaign has no map left to show");
    return;
  }
  // The two backgrounds use neighbouring numbers: 3 gives "bg-map-design-3" and "bg-map-design-4".
  const int n = CampaignMapRules::BackgroundNumber(mapData->mapInfo->map_id);
  const std::string folder = Constants::folderResourcesImagesFightMapDesign;
  if (auto* image = imgMapBackground1.get())
    image->setSprite(folder + "bg-map-design-" + std::to_string(n));
  if (auto* image = imgMapBackground2.get())
    image->setSprite(folder + "bg-map-design-" + std::to_string(n + 1));
  // Found by the name Build gives the label, since no handle to it is kept.
  if (auto* title = gameObject().transform().Find("Title"))
    if (auto* text = title->gameObject().GetComponent<engine::Text>())
      text->setText(mapData->mapInfo->map_name.value_or("Campaign"));
  // MakeButtons has to come before DrawButton, which skips an index without a button and does
  // nothing at all until Fight exists.
  SizeContent();
  MakeButtons();
  for (std::size_t j = 0; j < mapData->allBattleInfo.size(); ++j) DrawButton(j);
  DrawDots();
}

// Takes the highest battle, wherever it stands in the list. With it at 2000 the content is 2260
// high; with it at 900 the sum of 1160 is less than the view, so the view's 1780 is used.
void MapDesign::SizeContent() {
  auto* holder = content.get();
  if (!holder) return;
  float top = 0;
  for (std::size_t i = 0; i < mapData->allBattleInfo.size(); ++i)
    top = std::max(
        top,
        OnPath(static_cast<int>(i), mapData->allBattleInfo[i]->battle_location.value_or("0")).y);
  engine::RectTransform::Of(*holder).setSizeDelta({0, std::max(kViewSize.y, top + kTopMargin)});
}

void MapDesign::MakeButtons() {
  auto* holder = content.get();
  if (!holder) return;
  // One button per battle of the map, named by its index, made once.
  for (std::size_t index = allBtnBattles.size(); index < mapData->allBattleInfo.size(); ++index) {
    engine::Button& button = ShellUi::CaptionButton(std::to_string(index), &holder->transform(),
                                                    {0, 0}, kButtonSize, "");
    OnPathAnchors(button.gameObject());
    // The listener keeps its own copy of the tag, because index moves on with the loop.
    const std::string tag = std::to_string(index);
    button.onClick.AddListener([this, tag] { battleCallBack(tag); });
    allBtnBattles.push_back(button.gameObject().handle<engine::GameObject>());
  }
  if (!btnFight) MakeFightButton(*holder);
}

void MapDesign::DrawButton(std::size_t index) {
  if (index >= allBtnBattles.size() || !allBtnBattles[index] || !btnFight) return;
  const auto& info = *mapData->allBattleInfo[index];
  const auto& progress = *mapData->allMyBattle[index];
  engine::GameObject& button = *allBtnBattles[index];
  const engine::Vector2 at = OnPath(static_cast<int>(index), info.battle_location.value_or("0"));
  engine::RectTransform::Of(button).setAnchoredPosition(at);
  // At most one index equals the running one, so the pulse and the Fight button go to a single
  // battle.
  const bool current = static_cast<int>(index) == mapData->GetRunningBattleIndex();
  // Locked is tested first, so a running battle that is not unlocked keeps the locked look.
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
  animBattle = Pulse(button);
  scrollMoveLocation = at;
  engine::GameObject& fight = btnFight->gameObject();
  fight.setName(std::to_string(index));
  // The listener made with the button asks for battle "0". It has to go before the new one is
  // added, or one tap would run both.
  btnFight->onClick.RemoveAllListeners();
  btnFight->onClick.AddListener([this, tag = std::to_string(index)] { battleCallBack(tag); });
  fight.transform().SetAsLastSibling();
  // Fight is 64 high and centred 60 below the battle's middle, so it reaches from 28 to 92 below
  // it and overlaps the battle button, which ends at 65. Being the last sibling keeps it on top
  // there.
  engine::RectTransform::Of(fight).setAnchoredPosition({at.x, at.y - kFightButtonOffset});
  animFight = PulseColour(*btnFight);
}

void MapDesign::MakeFightButton(engine::GameObject& holder) {
  // Until the current battle names it, the Fight button asks for battle "0".
  engine::Button& fight =
      ShellUi::CaptionButton("btnFight", &holder.transform(), {0, 0}, kFightSize, "Fight");
  OnPathAnchors(fight.gameObject());
  fight.onClick.AddListener([this] { battleCallBack("0"); });
  btnFight = fight.handle<engine::Button>();
}

// After a wait of 0.2 seconds the button grows to 1.2 in 0.4 seconds and shrinks back in the same
// time. The loop count of -1 repeats this without end, so the tween must be kept for OnDisable to
// stop.
engine::Tween MapDesign::Pulse(engine::GameObject& button) {
  return engine::DOScale(button.transform(), kPulseScale, kPulseSeconds)
      .SetDelay(kPulseDelay)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Tween MapDesign::PulseColour(engine::Button& button) {
  auto* image = button.gameObject().GetComponent<engine::Image>();
  // The empty tween counts as inactive, so OnDisable passes it over.
  if (!image) return {};
  const engine::Color own = image->color();
  // Getter and setter hold a plain pointer to the image, so the tween has to end before the image
  // does. The target colour keeps the image's own alpha, so just the tint changes.
  return engine::DOTween::To([image] { return image->color(); },
                             [image](engine::Color c) { image->setColor(c); },
                             engine::Color{0.392f, 0.392f, 0.392f, own.a}, kPulseSeconds)
      .SetDelay(kPulseDelay)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(button.gameObject());
}

// Puts three dots on each leg that leads to an unlocked battle. The counter k runs on over the
// drawn legs and a locked battle uses none, so four unlocked battles in a row give 9 dots. Dots
// already made are moved, not made again.
void MapDesign::DrawDots() {
  auto* holder = content.get();
  if (!holder) return;
  std::size_t k = 0;
  for (std::size_t i = 1; i < mapData->allBattleInfo.size(); ++i) {
    if (mapData->allMyBattle[i]->is_unlock == 0) continue;
    const auto from = OnPath(static_cast<int>(i - 1),
                             mapData->allBattleInfo[i - 1]->battle_location.value_or("0"));
    const auto to =
        OnPath(static_cast<int>(i), mapData->allBattleInfo[i]->battle_location.value_or("0"));
    for (int quarter = 1; quarter <= 3; ++quarter, ++k) {
      if (allImgDot.size() <= k) {
        engine::GameObject& dot =
            ShellUi::Rect(std::to_string(k + 1), &holder->transform(), {0, 0}, kDotSize);
        OnPathAnchors(dot);
        ShellUi::AddImage(dot, engine::Color::white()).setRaycastTarget(false);
        dot.transform().SetSiblingIndex(kDotSiblingIndex);
        allImgDot.push_back(dot.handle<engine::GameObject>());
      }
      // The dots stand at a quarter, half and three quarters of the leg: from (0, 100) to (80,
      // 300) they land on (20, 150), (40, 200) and (60, 250).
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
    // Throws when the text does not begin with a number or the number does not fit an int; such a
    // tag is ignored.
    index = std::stoi(strTag);
  } catch (const std::exception&) {
    return;
  }
  if (index < 0 || index >= static_cast<int>(mapData->allMyBattle.size())) return;
  const auto& progress = *mapData->allMyBattle[static_cast<std::size_t>(index)];
  // The index decides whether a tap counts, not which battle is chosen: startBattle takes the map
  // data's current battle.
  if (progress.is_unlock == 1 && progress.is_claim == 0) startBattle(0);
}

void MapDesign::startBattle(float) {
  // A share of its own keeps the map data alive through the closing of the screen.
  const auto selected = mapData;
  CrossCallBack();
  // Writes the opponents again, so the rows match the chosen battle even if others replaced them
  // while the map was open.
  loadFighterData();
  // Without a map or a battle the earlier selection in AppDelegate stays.
  if (!selected || !selected->mapInfo || !selected->battleInfo) return;
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = selected->mapInfo->map_id;
  app.selectedBattle = selected->battleInfo->battle_id;
  app.selectedBattleType = 1;
}

// Both ways out pass through here, the X and the start of a battle, so each leads to the hub.
void MapDesign::CrossCallBack() {
  engine::GameObject::Destroy(gameObject());
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(kMapHubPanel);
}
