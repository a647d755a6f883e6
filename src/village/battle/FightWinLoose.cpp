/*
 * Pays out and presents the result of a battle. Build lays out the panel and calls AssignValues,
 * which on a win claims the reward, then makes the rows, then refreshes the counters, so the
 * payment is settled before Start binds the buttons and launches the icons. The rows and icons
 * read rewardShown_ and winResult, which ClaimReward fills in, and not the reward that was merely
 * offered. All buttons end in RemoveFromPrarent, which leaves the battle.
 */
#include "src/village/battle/FightWinLoose.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/village/battle/FightDragonAuto.h"
#include "src/village/battle/FightManager.h"

namespace {
// The same resource id that the food counter and GetNodeRewardName use.
constexpr int kFood = 2;
constexpr float kRowHeight = 115;
constexpr float kFirstRowY = 150;

// Makes a box with an icon and a value, and returns the value's text for updateScoreBar to fill.
// The box carries the given name, by which Build finds it again.
engine::Handle<engine::Text> Counter(const std::string& name, int resid, engine::Transform* parent,
                                     float x) {
  engine::GameObject& box = ShellUi::Rect(name, parent, {x, 0}, {260, 100});
  ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.85f});
  ShellUi::AddImage(ShellUi::Rect("Icon", &box.transform(), {-92, 0}, {60, 60}),
                    engine::Color::white(), ResourceUtility::ResourceImageGetter(resid));
  return ShellUi::Label("Value", &box.transform(), {42, 0}, {160, 80}, "0", 40)
      .handle<engine::Text>();
}

engine::Handle<engine::Button> PanelButton(const char* name, engine::Transform* parent,
                                           engine::Vector2 at, const char* caption) {
  return ShellUi::CaptionButton(name, parent, at, {260, 130}, caption).handle<engine::Button>();
}
}  // namespace

FightWinLoose& FightWinLoose::Build(engine::Transform* canvas, FightDragonAuto& fightDragonAuto,
                                    bool win) {
  engine::GameObject& root = ShellUi::Fill(win ? "FightWin" : "FightLoose", canvas);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f});
  auto& panel = root.AddComponent<FightWinLoose>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {960, 1200});
  ShellUi::AddImage(
      box, win ? engine::Color::FromRGBA8(28, 96, 150) : engine::Color::FromRGBA8(110, 40, 50));
  engine::Transform* inside = &box.transform();
  engine::Text& title =
      ShellUi::Label("txtTitle", inside, {0, 480}, {800, 140}, win ? "Victory!" : "Defeat", 90);
  title.setColor(engine::Color::white());
  panel.txtTitle = title.handle<engine::Text>();

  engine::GameObject& bar = ShellUi::Rect("Resources", inside, {0, 330}, {900, 110});
  panel.txtCoins = Counter("Coins", 1, &bar.transform(), -290);
  panel.txtFoods = Counter("Foods", 2, &bar.transform(), 0);
  panel.txtBucks = Counter("Bucks", 3, &bar.transform(), 290);
  // Looked up by the names passed to Counter above, so the two must change together. The whole box
  // is the landing point for flying icons.
  panel.coinPos = engine::RectTransform::Of(bar.transform().Find("Coins")->gameObject())
                      .handle<engine::RectTransform>();
  panel.foodPos = engine::RectTransform::Of(bar.transform().Find("Foods")->gameObject())
                      .handle<engine::RectTransform>();
  engine::GameObject& xp = ShellUi::Rect("xpPos", inside, {-380, 480}, {100, 100});
  panel.xpPos = engine::RectTransform::Of(xp).handle<engine::RectTransform>();

  panel.menuReward =
      ShellUi::Rect("menuReward", inside, {0, 40}, {700, 400}).handle<engine::GameObject>();
  panel.btnCross = PanelButton("btnCross", inside, {400, 520}, "X");
  // PanelButton makes every button 260 by 130; the cross is cut down to a square afterwards.
  engine::RectTransform::Of(panel.btnCross->gameObject()).setSizeDelta({120, 120});
  panel.btnLevelUp = PanelButton("btnLevelUp", inside, {-300, -460}, "Level Up");
  panel.btnSummon = PanelButton("btnSummon", inside, {300, -460}, "Summon");
  // Just one of these two buttons is made. The other handle stays empty, and Start's bind passes
  // over it.
  if (win)
    panel.btnCollect = PanelButton("btnCollect", inside, {0, -300}, "Collect");
  else
    panel.btnRetry = PanelButton("btnRetry", inside, {0, -300}, "Home");
  // Has to come last: it writes to the counters and adds rows to menuReward, both of which must
  // already exist.
  panel.AssignValues(fightDragonAuto, win);
  return panel;
}

void FightWinLoose::Start() {
  const auto bind = [](const engine::Handle<engine::Button>& ref, std::function<void()> fn) {
    if (auto* button = ref.get()) button->onClick.AddListener(std::move(fn));
  };
  bind(btnCross, [this] { RemoveFromPrarent(); });
  bind(btnCollect, [this] { btnCollectCallBack(); });
  bind(btnRetry, [this] { btnRetryCallBack(); });
  bind(btnLevelUp, [this] { btnLevelUpCallBack(); });
  bind(btnSummon, [this] { btnSummonCallBack(); });
  // The rows are in place by now, because Build made them through AssignValues.
  if (isWin) FlyRows();
}

void FightWinLoose::AssignValues(FightDragonAuto& fightDragonAuto, bool win) {
  isWin = win;
  fightMapData = fightDragonAuto.mapData;
  if (isWin) {
    resourcesRewardAmount = fightDragonAuto.ResourcesRewardAmount();
    // The claim comes before the rows, since they are made from what it leaves in rewardShown_ and
    // winResult.
    ClaimReward();
    LoadBattleCampaignWin();
  }
  // The counters show the wallet as it is now, the win's reward and a new level's food included:
  // the icons that fly to them only show the credit.
  updateScoreBar();
}

void FightWinLoose::updateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  const auto write = [&wallet](const engine::Handle<engine::Text>& label, int resid) {
    if (auto* text = label.get())
      text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(resid)));
  };
  write(txtCoins, 1);
  write(txtFoods, 2);
  write(txtBucks, 3);
}

void FightWinLoose::ClaimReward() {
  if (!fightMapData) return;
  // The reward, the claim, the unlock of the next battle and the level are one write: a battle
  // that is not open (already claimed, still locked) pays nothing.
  // The unlock flags for the map go in the same step as the rows they belong to.
  const bool kept = db::PlayerStep::Run("the battle's win was not saved in", [this] {
    winResult = fightMapData->ClaimBattleWin(resourcesRewardAmount);
    if (!winResult.claimed) return false;
    // A negative index means the win opened no further battle, so neither flag is touched.
    if (winResult.newUnlockingBattleIndex >= 0) {
      engine::PlayerPrefs::SetInt(kNewUnlockingBattleIndex, winResult.newUnlockingBattleIndex);
      engine::PlayerPrefs::SetInt(kNewBattleUnlocked, 1);
    }
    return true;
  });
  if (!kept) {
    // ClaimBattleWin may have reported a claim before the step itself failed. Clearing the flag
    // keeps the level food row and its icon from showing food that was not saved.
    winResult.claimed = false;
    spdlog::warn("[battle] the win of battle {} was not paid", fightMapData->battleId);
    return;
  }
  // Reached only when the step was kept. The rows and the icons take their amounts from this
  // string, so they follow what was really paid.
  rewardShown_ = resourcesRewardAmount;
}

void FightWinLoose::LoadBattleCampaignWin() {
  // If the string does not parse, no reward row is made and index stays 0. With two entries they
  // take places 0 and 1, and the level food row gets place 2.
  const auto entries = ResourceList::Parse(rewardShown_);
  int index = 0;
  if (entries)
    for (const auto& [resid, amount] : *entries) AddRewardRow(resid, amount, index++);
  if (winResult.claimed && winResult.levelFood > 0) AddLevelFoodRow(index);
}

void FightWinLoose::AddLevelFoodRow(int index) {
  // Borrows the ordinary row and then changes its name and text. Under its own name it stays
  // distinct from a "Foods" row of the reward, and FlyRows accepts both names as food.
  engine::GameObject* row = AddRewardRow(kFood, winResult.levelFood, index);
  if (!row) return;
  row->setName(kLevelFoodRow);
  if (auto* value = row->transform().Find("txtValue"))
    if (auto* text = value->gameObject().GetComponent<engine::Text>())
      text->setText("+" + StorePanel::GetStringFromValue(winResult.levelFood) + " Level " +
                    std::to_string(winResult.level));
}

engine::GameObject* FightWinLoose::AddRewardRow(int resid, int amount, int index) {
  auto* menu = menuReward.get();
  if (!menu) return nullptr;
  // Rows run downwards from the top: index 0 stands at 150, index 1 at 35, index 2 at -80. The
  // step of 115 leaves a gap of 5 between rows 110 high.
  const float y = kFirstRowY - kRowHeight * static_cast<float>(index);
  engine::GameObject& row =
      ShellUi::Rect(GetNodeRewardName(resid), &menu->transform(), {0, y}, {520, 110});
  ShellUi::AddImage(row, engine::Color{1, 1, 1, 0.9f});
  ShellUi::AddImage(ShellUi::Rect("imgRewardIcon", &row.transform(), {-180, 0}, {90, 90}),
                    engine::Color::white(), GetNodeReardIcon(resid));
  ShellUi::Label("txtValue", &row.transform(), {60, 0}, {340, 90},
                 "+" + StorePanel::GetStringFromValue(amount), 48);
  return &row;
}

// Sends an icon from each row that has a counter or xp target. The amounts are not stored in the
// rows, so they are gathered again in the order the rows were made, reward entries first and level
// food last, and matched by position. A change to that order in LoadBattleCampaignWin must be
// repeated here.
void FightWinLoose::FlyRows() {
  auto* claim = ResourceClaimAnimation::Instance();
  auto* menu = menuReward.get();
  if (!claim || !menu) return;
  engine::Transform* canvas = gameObject().transform().parent();
  const auto parsed = ResourceList::Parse(rewardShown_);
  std::vector<int> amounts;
  if (parsed)
    for (const auto& entry : *parsed) amounts.push_back(entry.second);
  if (winResult.claimed && winResult.levelFood > 0) amounts.push_back(winResult.levelFood);
  std::size_t index = 0;
  for (engine::Transform* row : menu->transform().children()) {
    if (index >= amounts.size()) break;
    // The index moves on before the name is checked, so a row that gets no icon still uses up its
    // amount. With Coins, Evo and Foods, the Evo row is skipped and Foods still receives the third
    // amount.
    const int amount = amounts[index++];
    const std::string& name = row->gameObject().name();
    int type = 0;
    engine::Handle<engine::RectTransform> target;
    if (name == "Coins") {
      type = ResourceClaimAnimation::kCoins;
      target = coinPos;
    } else if (name == "Foods" || name == kLevelFoodRow) {
      type = ResourceClaimAnimation::kFood;
      target = foodPos;
    } else if (name == "XP") {
      type = ResourceClaimAnimation::kExperience;
      target = xpPos;
    } else {
      // Bucks and Evo rows have no target here and stay still.
      continue;
    }
    // The first child is the row's icon, because AddRewardRow creates it ahead of the value text.
    auto& start = engine::RectTransform::Of(row->children().front()->gameObject());
    claim->PlayResourceClaimAnimation(type, amount, start.handle<engine::RectTransform>(), target,
                                      canvas, nullptr, false, true);
  }
}

// Gives the name of a reward row, which FlyRows later reads back to choose the icon type and
// target. Id 1 and unlisted ids fall to "Coins".
std::string FightWinLoose::GetNodeRewardName(int rewardType) {
  switch (rewardType) {
    case -1:
      return "XP";
    case 2:
      return "Foods";
    case 3:
      return "Bucks";
    case 4:
      return "Evo";
    default:
      return "Coins";
  }
}

// Follows the same ids as GetNodeRewardName, with the coin picture as the fallback, so a row's
// name and picture agree.
std::string FightWinLoose::GetNodeReardIcon(int rewardType) {
  std::string icon = "win-resource-coin";
  switch (rewardType) {
    case -1:
      icon = "win-resource-xp";
      break;
    case 2:
      icon = "win-resource-food";
      break;
    case 3:
      icon = "win-resource-gems";
      break;
    case 4:
      icon = "win-resource-evo";
      break;
    default:
      break;
  }
  return std::string(Constants::folderResourcesImagesFightWinLoose) + icon;
}

void FightWinLoose::RemoveFromPrarent() {
  engine::GameObject::Destroy(gameObject());
  // The manager is reached through its static lookup and no member of the panel is used after
  // Destroy. Its leaving guard absorbs a repeated press.
  if (auto* manager = FightManager::sharedManager()) manager->CrossCallBack();
}

void FightWinLoose::btnLevelUpCallBack() {
  // The wish is stored outside the battle scene, and before leaving, so that it is set by the time
  // the home scene loads.
  AppDelegate::sharedManager().startPanelIndex = kBookPanel;
  RemoveFromPrarent();
}

void FightWinLoose::btnSummonCallBack() {
  AppDelegate::sharedManager().startPanelIndex = kCreatureShopPanel;
  RemoveFromPrarent();
}
