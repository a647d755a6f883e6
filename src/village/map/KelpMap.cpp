/*
 * Builds the map hub in code and runs its buttons. Build lays out the counters, the idle reward
 * box and the navigation buttons and stores handles to them in the KelpMap and SimAutoReward
 * components; Start binds the listeners through those handles and calls Init, which fills in the
 * texts. The two components point at each other: the hub passes Init and the claim tap to the
 * reward, and the reward calls UpdateScoreBar after a paid claim.
 */
#include "src/village/map/KelpMap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/data/campaign/MapData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/village/map/SimAutoReward.h"

namespace {
// Hands back the amount label and not the box, because UpdateScoreBar rewrites the text; the box
// can still be found by its name under the parent.
engine::Handle<engine::Text> Counter(const std::string& name, const std::string& icon,
                                     engine::Transform* parent, engine::Vector2 at) {
  engine::GameObject& box = ShellUi::Rect(name, parent, at, {280, 100});
  ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.85f});
  ShellUi::AddImage(ShellUi::Rect("Icon", &box.transform(), {-95, 0}, {70, 70}),
                    engine::Color::white(), icon);
  return ShellUi::Label("Value", &box.transform(), {35, 0}, {180, 80}, "0", 40)
      .handle<engine::Text>();
}

// An amount of the idle reward: its label, whose first child is where its icons start.
engine::Handle<engine::Text> RewardAmount(const std::string& name, const std::string& icon,
                                          engine::Transform* parent, float x) {
  engine::GameObject& box = ShellUi::Rect(name, parent, {x, 0}, {250, 200});
  ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.25f});
  engine::Text& value = ShellUi::Label("Value", &box.transform(), {0, -50}, {240, 80}, "0", 44);
  // The icon must stay the label's first child, since the claim animation takes its starting point
  // from there. At 100 above a label placed at -50, it sits 50 above the middle of the box.
  ShellUi::AddImage(ShellUi::Rect("Icon", &value.gameObject().transform(), {0, 100}, {90, 90}),
                    engine::Color::white(), icon);
  value.setColor(engine::Color::white());
  return value.handle<engine::Text>();
}

// Without a manager nothing opens, yet the callers still go on to close the hub.
void Open(int panelId) {
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(panelId);
}
}  // namespace

engine::GameObject& KelpMap::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("KelpMap", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(12, 60, 70));
  auto& hub = root.AddComponent<KelpMap>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {-60, 860}, {760, 110}, "Kelp Camp", 80)
      .setColor(engine::Color::white());
  // The experience icon (-1) stands on this counter, although the number shown is the player's
  // level.
  hub.textOwnedXP = Counter("Level", ResourceUtility::ResourceImageGetter(-1), inside, {-330, 470});
  hub.textOwnedCoin = Counter("Coins", ResourceUtility::ResourceImageGetter(1), inside, {0, 470});
  hub.textOwnedFood = Counter("Food", ResourceUtility::ResourceImageGetter(2), inside, {330, 470});
  engine::Text& battles = ShellUi::Label("textAutoBattle", inside, {0, 330}, {800, 100}, "", 56);
  battles.setColor(engine::Color::white());
  hub.textAutoBattle = battles.handle<engine::Text>();

  engine::GameObject& idle = ShellUi::Rect("SimAutoReward", inside, {0, -20}, {900, 480});
  ShellUi::AddImage(idle, engine::Color{0, 0, 0, 0.3f});
  auto& reward = idle.AddComponent<SimAutoReward>();
  ShellUi::Label("Caption", &idle.transform(), {0, 190}, {860, 80}, "Idle battle reward", 44)
      .setColor(engine::Color::white());
  reward.txtRewardCoinValue =
      RewardAmount("RewardCoins", ResourceUtility::ResourceImageGetter(1), &idle.transform(), -290);
  reward.txtRewardFoodValue =
      RewardAmount("RewardFood", ResourceUtility::ResourceImageGetter(2), &idle.transform(), 0);
  reward.txtRewardXPValue =
      RewardAmount("RewardXP", ResourceUtility::ResourceImageGetter(-1), &idle.transform(), 290);
  engine::Button& claim =
      ShellUi::CaptionButton("btnClaim", &idle.transform(), {0, -170}, {300, 110}, "Claim");
  reward.btnClaim = claim.gameObject().handle<engine::GameObject>();
  hub.btnClaim = claim.handle<engine::Button>();
  // The targets of the claim animation are found by the names given to the counters above, so the
  // counters have to be built first and a rename must be made here too.
  reward.coinsPos = engine::RectTransform::Of(inside->Find("Coins")->gameObject())
                        .handle<engine::RectTransform>();
  reward.foodPos =
      engine::RectTransform::Of(inside->Find("Food")->gameObject()).handle<engine::RectTransform>();
  reward.xpPos = engine::RectTransform::Of(inside->Find("Level")->gameObject())
                     .handle<engine::RectTransform>();
  // Links the two components both ways; each checks its handle before calling the other.
  reward.kelpMap = hub.handle<KelpMap>();
  hub.SimAuto = reward.handle<SimAutoReward>();

  hub.btnLevelUp = ShellUi::CaptionButton("btnLevelUp", inside, {-330, -480}, {290, 140}, "Book")
                       .handle<engine::Button>();
  hub.btnNextBattle = ShellUi::CaptionButton("btnNextBattle", inside, {0, -480}, {290, 140}, "Map")
                          .handle<engine::Button>();
  hub.btnSummon = ShellUi::CaptionButton("btnSummon", inside, {330, -480}, {290, 140}, "Summon")
                      .handle<engine::Button>();
  hub.btnCross = ShellUi::CaptionButton("btnCross", inside, {450, 860}, {120, 120}, "X")
                     .handle<engine::Button>();
  return root;
}

// The listeners are added here and not in Init, so that running Init again refreshes the hub
// without making one tap count twice.
void KelpMap::Start() {
  const auto bind = [](const engine::Handle<engine::Button>& ref, std::function<void()> fn) {
    // A button whose handle is empty is passed over, and the others are still bound.
    if (auto* button = ref.get()) button->onClick.AddListener(std::move(fn));
  };
  bind(btnCross, [this] { CrossCallBack(); });
  bind(btnLevelUp, [this] { LevelUpCallback(); });
  bind(btnNextBattle, [this] { NextBattleCallback(); });
  bind(btnSummon, [this] { SummonCallback(); });
  bind(btnClaim, [this] {
    // Looked up at the tap, so a tap does nothing once the reward is gone.
    if (auto* reward = SimAuto.get()) reward->ClaimCallback();
  });
  Init();
}

void KelpMap::Init() {
  currentMapData = MapData::GetCurrentMapData(false);
  // The current battle is still to be won, so the number before it is the last finished one:
  // battle 8 shows "Auto Battle 7". With no map or no battle the number is 0.
  const int finished =
      currentMapData && currentMapData->battleInfo ? currentMapData->battleInfo->battle_id - 1 : 0;
  if (auto* text = textAutoBattle.get()) text->setText("Auto Battle " + std::to_string(finished));
  // The first call also starts the reward's refresh loop; a repeated one reloads the amounts
  // without a second loop.
  if (auto* reward = SimAuto.get()) reward->Init();
  UpdateScoreBar();
}

// Reads the wallet and the user afresh and is not told of changes, so whoever changes either must
// call it, as the reward does once a claim is saved.
void KelpMap::UpdateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  const auto& user = AppDelegate::sharedManager().userInfo;
  if (auto* text = textOwnedXP.get())
    text->setText(StorePanel::GetStringFromValue(user ? user->level : 0));
  if (auto* text = textOwnedCoin.get())
    text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(1)));
  if (auto* text = textOwnedFood.get())
    text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(2)));
}

void KelpMap::CrossCallBack() {
  engine::GameObject::Destroy(gameObject());
}

void KelpMap::LevelUpCallback() {
  Open(kBookPanel);
  CrossCallBack();
}

void KelpMap::NextBattleCallback() {
  Open(kMapPanel);
  CrossCallBack();
}

void KelpMap::SummonCallback() {
  Open(kBuyPanel);
  CrossCallBack();
}
