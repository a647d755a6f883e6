/*
 * Shows the enabled quests as a column of cells and carries out what their buttons ask for: watch
 * an ad, claim a step or go to the matching mode. Start builds the cells once; Refresh then
 * redraws them through AssignValues, which works out what a cell shows from its quest.
 * OnCellButton calls AssignValues again at the tap, so it acts on the quest's present state and
 * not on the text drawn earlier. The ad flag and the cool-down are shared by all ad cells.
 */
#include "src/shop/quests/PanelQuest.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/quests/QuestData.h"
#include "src/data/quests/QuestType.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/crosspromo/CrossPromoSettings.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/pass/PanelFreePass.h"

namespace {

constexpr float kCellHeight = 150;
constexpr float kTopCell = 560;

std::string Localized(const char* key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

// Replaces the first "%d" only; a text without one comes back unchanged, so a translation may
// leave the number out.
std::string ReplaceTarget(std::string text, const std::string& target) {
  const auto at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, target);
  return text;
}

// A quest without info gets type 0, so the type checks can be made without testing the pointer
// first.
int TypeOf(const QuestData& quest) {
  return quest.questInfo ? quest.questInfo->quest_type : 0;
}

const engine::Color kGold = engine::Color::FromRGBA8(250, 210, 60);

}  // namespace

// Takes the quest by mutable reference because working out the cell can also record a purchase in
// its statuses.
PanelQuest::CellModel PanelQuest::AssignValues(QuestData& quest) {
  CellModel cell;
  const int claimIndex = quest.GetCurrentClaimIndex();
  // A step waiting to be claimed is shown ahead of the current one, so a reward left behind stays
  // within reach.
  cell.step = claimIndex >= 0 ? claimIndex : quest.currentIndex;
  if (cell.step < 0 || cell.step >= static_cast<int>(quest.questSteps.size())) {
    // A step of -1 tells the callers that the quest has nothing left: Refresh hides the button and
    // OnCellButton ignores a tap.
    cell.step = -1;
    cell.description = kQuestCompleted;
    cell.progress = "Done";
    cell.fill = 1;
    return cell;
  }
  const int target = quest.questSteps[cell.step];
  const std::string description =
      quest.questInfo ? Localized(quest.questInfo->quest_description.value_or("").c_str()) : "";
  // For this type the step's target is a product id and not a count, so progress depends on owning
  // that product and reads "0/1" or "1/1".
  if (TypeOf(quest) == static_cast<int>(QuestType::Unlockshark)) {
    const bool owned = ProductData::IsMyProduct(target);
    // Only status 0 is raised to 1. Any other status is left alone, so redrawing the cell does not
    // store again or reopen a step already dealt with.
    if (owned && quest.currentStatus[cell.step] == 0) {
      quest.currentStatus[cell.step] = 1;
      quest.UpdateQuestStatus();  // stores the statuses
    }
    const auto info = DBProductInfo::FindProductInfo(target);
    cell.description =
        ReplaceTarget(description, info ? info->product_name.value_or("") : std::to_string(target));
    cell.progress = owned ? "1/1" : "0/1";
    cell.fill = owned ? 1.0f : 0.0f;
  } else {
    cell.description = ReplaceTarget(description, std::to_string(target));
    // The count as played, also past the goal ("7/5"); the bar stops full.
    const int current = std::max(quest.myQuest.quest_current_step, 0);
    cell.progress = std::to_string(current) + "/" + std::to_string(target);
    // With 3 of 5 done the bar stands at 0.6, and 7 of 5 is held at 1. A target of 0 or less gives
    // an empty bar and avoids a division by zero.
    cell.fill =
        target > 0 ? std::min(1.0f, static_cast<float>(current) / static_cast<float>(target)) : 0;
  }
  // Has to be read after the branch above, which may just have set the status to 1; a product
  // bought since the last redraw then shows as claimable at once.
  cell.claimable = quest.currentStatus[cell.step] == 1;
  // An ad quest shows its reward on the button, such as "+50" for 50 coins, and has no progress
  // text.
  if (TypeOf(quest) == static_cast<int>(QuestType::WatchAd)) {
    cell.caption = "+" + std::to_string(quest.questRewards[cell.step]);
    cell.progress = "";
  } else {
    cell.caption = cell.claimable ? Localized("CLAIM") : Localized("GO");
  }
  return cell;
}

// An unlock quest shows the animal of its current step. Once the index is past the last step it
// falls back to the quest's own picture, as the other types do. A negative index counts as step 0.
std::string PanelQuest::IconPath(const QuestData& quest) {
  if (!quest.questInfo) return "";
  const int step = std::max(quest.currentIndex, 0);
  if (TypeOf(quest) == static_cast<int>(QuestType::Unlockshark) &&
      step < static_cast<int>(quest.questSteps.size()))
    return std::string(Constants::folderResourcesAnimalIcon) + "i" +
           std::to_string(quest.questSteps[step]);
  return std::string(Constants::folderResourcesImagesStoreQuest) + "quest-" +
         std::to_string(quest.questInfo->quest_id);
}

// The loader's own check is preferred; the flag in the settings is used while no loader exists.
bool PanelQuest::IsOnline() {
  if (const auto* loader = Tovrik::AdLoader::Instance()) return loader->CheckInternetAvailability();
  return Tovrik::CrossPromoSettings::Current().networkReachable;
}

engine::GameObject& PanelQuest::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelQuest", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 245));
  auto& panel = root.AddComponent<PanelQuest>();
  panel.questBg = root.transform().handle<engine::Transform>();
  ShellUi::Label("Title", &root.transform(), {0, 780}, {700, 110}, Localized("Mission"), 72)
      .setColor(engine::Color::white());
  engine::GameObject& coin =
      ShellUi::Rect("imgTotalCoins", &root.transform(), {-440, 880}, {60, 60});
  ShellUi::AddImage(coin, kGold, "Images/ResourceBar/coins");
  panel.imgTotalCoins = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  panel.txtTotalCoins =
      ShellUi::Label("txtTotalCoins", &root.transform(), {-250, 880}, {300, 60}, "", 40)
          .handle<engine::Text>();
  if (auto* t = panel.txtTotalCoins.get()) t->setColor(engine::Color::white());
  panel.content =
      ShellUi::Fill("Content", &root.transform()).transform().handle<engine::Transform>();
  panel.btnClose =
      ShellUi::CaptionButton("btnClose", &root.transform(), {440, 800}, {110, 110}, "X")
          .handle<engine::Button>();
  return root;
}

// Appends to cells without clearing them, so it is meant to run once per panel, as Start does.
void PanelQuest::BuildCells() {
  auto& quests = AppDelegate::sharedManager().allQuestData;
  if (quests.empty()) QuestData::ReloadQuestData();
  engine::Transform* parent = content.get();
  if (!parent) return;
  const auto self = handle<PanelQuest>();
  for (const auto& quest : AppDelegate::sharedManager().allQuestData) {
    if (!quest || !quest->questInfo || quest->questInfo->disable != 0) continue;
    // Counts the cells built so far and not the quests visited, so a skipped quest leaves no gap.
    // The same number places the row, with index 2 at y = 560 - 300 = 260, and is passed to
    // OnCellButton, so it must stay equal to the cell's position in the vector.
    const int index = static_cast<int>(cells.size());
    const float y = kTopCell - kCellHeight * static_cast<float>(index);
    engine::GameObject& row =
        ShellUi::Rect("QuestItem" + std::to_string(quest->questInfo->quest_id), parent, {0, y},
                      {1000, kCellHeight - 12});
    ShellUi::AddImage(row, engine::Color::FromRGBA8(20, 60, 110));
    Cell cell;
    cell.quest = quest;
    engine::GameObject& icon =
        ShellUi::Rect("imgQuestIcon", &row.transform(), {-430, 0}, {110, 110});
    engine::Image& iconImage = ShellUi::AddImage(icon, engine::Color::white(), IconPath(*quest));
    iconImage.setPreserveAspect(true);
    iconImage.setRaycastTarget(false);
    cell.icon = iconImage.handle<engine::Image>();
    cell.title = ShellUi::Label("txtTitle", &row.transform(), {-90, 35}, {540, 60},
                                quest->questInfo->quest_name.value_or(""), 40)
                     .handle<engine::Text>();
    cell.description =
        ShellUi::Label("txtDescription", &row.transform(), {-90, -20}, {540, 50}, "", 30)
            .handle<engine::Text>();
    engine::GameObject& bar = ShellUi::Rect("Bar", &row.transform(), {-100, -55}, {520, 20});
    ShellUi::AddImage(bar, engine::Color::FromRGBA8(30, 30, 30));
    engine::Image& fill = ShellUi::AddImage(ShellUi::Fill("Fill", &bar.transform()),
                                            engine::Color::FromRGBA8(80, 200, 90));
    fill.setType(engine::Image::Type::Filled);
    cell.fill = fill.handle<engine::Image>();
    cell.progress = ShellUi::Label("txtProgress", &row.transform(), {200, 35}, {180, 50}, "", 32)
                        .handle<engine::Text>();
    // Light text on the dark cell.
    for (const auto& text : {cell.title, cell.description, cell.progress})
      if (auto* t = text.get()) t->setColor(engine::Color::white());
    engine::Button& button =
        ShellUi::CaptionButton("btnAction", &row.transform(), {380, -10}, {200, 100}, "");
    // The listener keeps an index and a handle instead of a pointer to the cell, because the
    // vector may move its cells as it grows.
    button.onClick.AddListener([self, index] {
      if (auto* p = self.get()) p->OnCellButton(index);
    });
    cell.button = button.handle<engine::Button>();
    cells.push_back(cell);
  }
}

void PanelQuest::Start() {
  BuildCells();
  // The screen pops in.
  if (auto* bg = questBg.get()) engine::DOPunchScale(*bg, {0.1f, 0.1f, 0.1f}, 0.7f, 10, 1);
  UpdateCoins();
  const auto self = handle<PanelQuest>();
  if (auto* b = btnClose.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
  Refresh();
}

// If this runs before Start there are no cells yet, and Refresh just redraws the coins; Start
// calls Refresh again once the cells exist.
void PanelQuest::OnEnable() {
  HubServices::Current().LogEvent("Quest_Open");
  Refresh();
}

// Unscaled time keeps the wait the same length when the game's time scale changes. Refresh runs
// once, in the frame where the count reaches 0, to make the ad buttons usable again.
void PanelQuest::Update() {
  if (adCoolDown_ > 0) {
    adCoolDown_ -= engine::Process::Current().clock().unscaledDeltaTime();
    if (adCoolDown_ <= 0) Refresh();
  }
}

void PanelQuest::UpdateCoins() {
  if (auto* t = txtTotalCoins.get())
    t->setText(std::to_string(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

// The index is not checked here, so callers must pass a valid one; OnCellButton has tested it by
// then. The number of icons is capped, so a large reward does not fill the screen with them.
void PanelQuest::FlyCoins(int index, int coins) {
  auto* fly = ResourceClaimAnimation::Instance();
  auto* button = cells[index].button.get();
  if (!fly || !button || coins <= 0) return;
  // The icons only show the coins already paid; the total is redrawn when they land.
  fly->PlayResourceClaimAnimation(
      kCoins, std::min(coins, ResourceClaimAnimation::kMaxIconIndex),
      engine::RectTransform::Of(button->gameObject()).handle<engine::RectTransform>(),
      imgTotalCoins, &transform(),
      [self = handle<PanelQuest>()] {
        if (auto* p = self.get()) p->UpdateCoins();
      },
      false, false);
}

void PanelQuest::Refresh() {
  UpdateCoins();
  const bool online = IsOnline();
  for (auto& cell : cells) {
    if (!cell.quest) continue;
    const CellModel model = AssignValues(*cell.quest);
    if (auto* t = cell.description.get()) t->setText(model.description);
    if (auto* t = cell.progress.get()) t->setText(model.progress);
    if (auto* f = cell.fill.get()) f->setFillAmount(model.fill);
    if (auto* b = cell.button.get()) {
      const bool isAd = TypeOf(*cell.quest) == static_cast<int>(QuestType::WatchAd);
      b->gameObject().SetActive(model.step >= 0);
      // Ad buttons need a connection, no ad under way and no cool-down left. The other buttons
      // stay usable, since they either claim or lead somewhere.
      b->setInteractable(isAd ? online && !adPending_ && adCoolDown_ <= 0 : true);
      if (auto* label = b->gameObject().transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
          text->setText(model.caption);
    }
  }
}

void PanelQuest::OnCellButton(int index) {
  if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index].quest) return;
  QuestData& quest = *cells[index].quest;
  const int type = TypeOf(quest);
  const CellModel model = AssignValues(quest);
  if (model.step < 0) return;
  if (type == static_cast<int>(QuestType::WatchAd)) {
    // The same conditions as in Refresh are tested again, because the connection may have gone
    // since the button was drawn.
    if (adPending_ || adCoolDown_ > 0 || !IsOnline()) return;
    // Must be set before the ad is requested: if the callback ran during that call, setting the
    // flag afterwards would leave it stuck on.
    adPending_ = true;
    HubServices::Current().LogEvent("QuestBtn_AdWatch");
    // Read now and captured by value, so the callback pays the amount shown at the tap and needs
    // no access to the quest.
    const int reward = quest.questRewards[model.step];
    Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self = handle<PanelQuest>(), reward, index](bool rewarded) {
          // The coins are paid outside the handle check, so a player who closed the screen during
          // the ad still gets them. What follows concerns the open panel alone.
          if (rewarded) ResourcesData::sharedManager().AddResource(kCoins, reward, true);
          if (auto* p = self.get()) {
            p->adPending_ = false;
            // The cool-down starts after an ad without a reward too, and applies to every ad cell.
            p->adCoolDown_ = kAdCoolDownSeconds;
            p->Refresh();
            if (rewarded) p->FlyCoins(index, reward);
          }
        },
        kAdPlacement);
    // Redraws at once so that the ad buttons are disabled while the ad is pending.
    Refresh();
    return;
  }
  if (model.claimable) {
    const int paid = quest.ClaimStepReward();
    // The star for the free pass, the event and the log line depend on a real payment. With 0
    // paid, the cell is still redrawn and FlyCoins returns without showing icons.
    if (paid > 0) {
      PanelFreePass::AddStars(1);
      HubServices::Current().LogEvent("Quest_Claim_" + std::to_string(quest.questInfo->quest_id));
      spdlog::info("[quests] quest {} step claimed: {} coins", quest.questInfo->quest_id, paid);
    }
    Refresh();
    FlyCoins(index, paid);
    return;
  }
  // GO: the screen closes towards what the quest asks for.
  if (type == static_cast<int>(QuestType::Unlockshark))
    HubServices::Current().LogEvent("QuestBtn_ProductBuy");
  if (type == static_cast<int>(QuestType::BrawlModeKillBot))
    HubServices::Current().LogEvent("QuestBtn_Battle_Brawl");
  if (type == static_cast<int>(QuestType::SnipeModeKill))
    HubServices::Current().LogEvent("QuestBtn_Battle_SnipeMode");
  // The kill quest and the level quest of a mode lead to the same place, although only the kill
  // quests log an event above.
  const bool brawl = type == static_cast<int>(QuestType::BrawlModeKillBot) ||
                     type == static_cast<int>(QuestType::BrawlLevelComplete);
  const bool sniper = type == static_cast<int>(QuestType::SnipeModeKill) ||
                      type == static_cast<int>(QuestType::SniperLevelComplete);
  if (brawl || sniper) {
    if (auto* hub = StartPanelFight::Instance()) {
      // The home page is put back to its product view before the mode starts.
      ResetHomePage();
      // The hub's own Play and Sniper actions start the mode through the mode launcher, which
      // logs and stays home when the mode is not installed.
      if (brawl)
        hub->PlayCallBack();
      else
        hub->LongsightCallBack();
    } else {
      spdlog::warn("[quests] no home hub to start {} from; staying home",
                   brawl ? "Brawl" : "Sniper");
    }
  }
  // Reached by every GO tap, including types that start no mode and the case without a hub; for
  // those, closing the screen is the visible result.
  HubServices::Current().StopCrossPromo();
  Close();
}

// Without a UIManager nothing is changed, and the two holders are checked separately, so one
// missing does not stop the other from being switched.
void PanelQuest::ResetHomePage() {
  auto* ui = UIManager::sharedManager();
  if (!ui) return;
  if (auto* row = ui->productHolder.get()) row->SetActive(false);
  if (auto* page = ui->pageProductHolder.get()) page->SetActive(true);
}

// Listeners and ad callbacks may outlive the panel, which is why they hold a handle and test it
// before touching the panel.
void PanelQuest::Close() {
  engine::GameObject::Destroy(gameObject());
}
