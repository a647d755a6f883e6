/*
 * Shows the player's VIP standing: profile, points towards the next level, ad counts and the list
 * of levels. Build creates the objects and stores their handles; Start fetches the levels, binds
 * the buttons, listens for alert answers and then fills each part. The rows call back into the
 * panel through ShowAlert, and the answer returns through Alertviewcallback, which closes the
 * panel and goes on to the coin market. Levels count from 0 in the data and from 1 on the screen.
 */
#include "src/shop/vip/VIPInfoPanel.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/shell/alerts/AlertViewManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/profile/EditNamePanel.h"
#include "src/shop/vip/VIPInfoItem.h"
#include "src/shop/vip/VIPStatus.h"
#include "src/shop/vip/VipProgress.h"

namespace {

constexpr float kBoxWidth = 960.0f;
constexpr float kListWidth = 880.0f;

// Starts with an empty text; apart from the title, which Build sets at once, the labels are filled
// by the Load methods and SetProfileName.
engine::Text& WhiteLabel(const char* name, engine::Transform* parent, engine::Vector2 position,
                         engine::Vector2 size, int fontSize) {
  engine::Text& text = ShellUi::Label(name, parent, position, size, "", fontSize);
  text.setColor(engine::Color::white());
  return text;
}

// The point bar: the fill, the level on its left and the points over it; a tap is the status tap.
void BuildStatusBar(VIPInfoPanel& panel, engine::Transform* box) {
  engine::GameObject& bar = ShellUi::Rect("btnVIPStatusBar", box, {40, 420}, {760, 80});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(20, 30, 60));
  panel.btnVIPStatusBar = bar.AddComponent<engine::Button>().handle<engine::Button>();
  engine::Image& fill = ShellUi::AddImage(ShellUi::Fill("imgProgressBar", &bar.transform()),
                                          engine::Color::FromRGBA8(250, 190, 40));
  // A filled image draws only the share given by its fill amount, from 0 to 1. It stays empty
  // until LoadLevelInfo sets the share.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  // The fill covers the bar, so it must let taps through to the button underneath.
  fill.setRaycastTarget(false);
  panel.imgProgressBar = fill.handle<engine::Image>();
  panel.lblPoint =
      WhiteLabel("lblPoint", &bar.transform(), {0, 0}, {700, 80}, 40).handle<engine::Text>();
  engine::GameObject& badge = ShellUi::Rect("VipBadge", box, {-410, 420}, {120, 120});
  ShellUi::AddImage(badge, engine::Color::FromRGBA8(250, 200, 60));
  panel.lblVIPLevel = ShellUi::AddText(ShellUi::Fill("lblVIPLevel", &badge.transform()), "", 56)
                          .handle<engine::Text>();
}

engine::RectTransform& BuildList(engine::Transform* box) {
  return ShellUi::ScrollList(box, {0, -220}, {kListWidth, 820}, 10,
                             engine::Color::FromRGBA8(10, 40, 80));
}

}  // namespace

// Creates the screen with empty labels and an empty list. The component is added early so that
// each part can be stored in it as it is made.
engine::GameObject& VIPInfoPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("VIPInfoPanel", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f});  // blocks the screens below
  auto& panel = root.AddComponent<VIPInfoPanel>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {kBoxWidth, 1560});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140));
  engine::Transform* b = &box.transform();
  WhiteLabel("Title", b, {0, 700}, {600, 100}, 64).setText("VIP");
  panel.btnCross =
      ShellUi::CaptionButton("btnCross", b, {410, 700}, {110, 110}, "X").handle<engine::Button>();
  engine::Button& avatar = ShellUi::CaptionButton("btnAvatar", b, {-330, 560}, {170, 170}, "");
  panel.btnAvatar = avatar.handle<engine::Button>();
  // The avatar is the button's own picture, so LoadProfileAvatar changes the face of the button
  // itself.
  if (auto* image = avatar.gameObject().GetComponent<engine::Image>())
    panel.imgAvatar = image->handle<engine::Image>();
  panel.lblEditName = WhiteLabel("lblEditName", b, {0, 560}, {400, 90}, 48).handle<engine::Text>();
  panel.btnEditName = ShellUi::CaptionButton("btnEditName", b, {320, 560}, {180, 100}, "Edit")
                          .handle<engine::Button>();
  BuildStatusBar(panel, b);
  panel.lblMiddleBar =
      WhiteLabel("lblMiddleBar", b, {0, 330}, {900, 70}, 36).handle<engine::Text>();
  panel.lblRewarded =
      WhiteLabel("lblRewarded", b, {-240, 250}, {400, 60}, 34).handle<engine::Text>();
  panel.lblInterstitial =
      WhiteLabel("lblInterstitial", b, {240, 250}, {400, 60}, 34).handle<engine::Text>();
  panel.listContent = BuildList(b).handle<engine::RectTransform>();
  panel.btnGetVip = ShellUi::CaptionButton("btnGetVip", b, {0, -700}, {420, 120}, "Get VIP")
                        .handle<engine::Button>();
  return root;
}

VIPInfoPanel* VIPInfoPanel::SharedManager() {
  return core::SceneInstance<VIPInfoPanel>::Get();
}

// Makes this panel the one that SharedManager returns.
void VIPInfoPanel::Awake() {
  core::SceneInstance<VIPInfoPanel>::Set(*this);
}

// Connects a button to a method of this panel. The listener resolves a handle on each click, so it
// does nothing once the panel is gone, and a missing button is skipped.
void VIPInfoPanel::Bind(const engine::Handle<engine::Button>& button,
                        void (VIPInfoPanel::*handler)()) {
  engine::Button* target = button.get();
  if (!target) return;
  auto self = handle<VIPInfoPanel>();
  target->onClick.AddListener([self, handler] {
    if (VIPInfoPanel* panel = self.get()) (panel->*handler)();
  });
}

void VIPInfoPanel::Start() {
  // Takes the list the status object already holds; the database is read only when there is no
  // such object or its list is empty. This has to come before LoadTableView, which makes one row
  // per entry.
  if (VIPStatus* status = VIPStatus::SharedManager()) allVIPInfo = status->allVIPInfo;
  if (allVIPInfo.empty()) allVIPInfo = DBVIPInfo::GetAllVIPInfo();
  Bind(btnCross, &VIPInfoPanel::CrossCallBack);
  Bind(btnVIPStatusBar, &VIPInfoPanel::VIPStatusCallBack);
  Bind(btnAvatar, &VIPInfoPanel::EditProfileNameCallBack);
  Bind(btnEditName, &VIPInfoPanel::EditProfileNameCallBack);
  Bind(btnGetVip, &VIPInfoPanel::GetVIPCallBack);
  if (AlertViewManager* alerts = AlertViewManager::sharedManager()) {
    auto self = handle<VIPInfoPanel>();
    // The alert manager is shared, so answers to alerts of other screens may arrive here too;
    // Alertviewcallback sorts them by tag.
    alertListener_ = alerts->callBack.Subscribe([self](int tag, int buttonIndex) {
      if (VIPInfoPanel* panel = self.get()) panel->Alertviewcallback(tag, buttonIndex);
    });
  }
  LoadProfileAvatar();
  SetProfileName();
  LoadLevelInfo();
  LoadAdsData();
  LoadTableView();
  if (Tovrik::AdLoader* loader = Tovrik::AdLoader::Instance()) loader->StopCrossPromoMiniVideo();
}

void VIPInfoPanel::OnDestroy() {
  // Zero stands for no subscription, as when Start found no alert manager. The id is set back to
  // zero after use, so a second call would do nothing.
  if (alertListener_ == 0) return;
  if (AlertViewManager* alerts = AlertViewManager::sharedManager())
    alerts->callBack.Unsubscribe(alertListener_);
  alertListener_ = 0;
}

void VIPInfoPanel::LoadProfileAvatar() {
  int avatar = engine::PlayerPrefs::GetInt(Constants::profileCharacterKey, 1);
  // Pictures are numbered 1 to 10. A stored number outside that range becomes 1 and is written
  // back, so later reads get a valid one.
  if (avatar < 1 || avatar > 10) {
    avatar = 1;
    engine::PlayerPrefs::SetInt(Constants::profileCharacterKey, avatar);
  }
  if (auto* image = imgAvatar.get())
    image->setSprite(std::string(Constants::folderResourcesImagesStoreVIPAvatar) +
                     "player-profile-" + std::to_string(avatar));
}

void VIPInfoPanel::SetProfileName() {
  if (auto* label = lblEditName.get()) label->setText(EditNamePanel::GetProfileName());
}

void VIPInfoPanel::LoadLevelInfo() {
  VipProgress& progress = VipProgress::Current();
  const int points = progress.GetVIPPoint();
  const int level = progress.GetVIPLevel();
  // Null when there is no level above the current one. The points then stand alone without a
  // target, the line under the bar is emptied and the fill is left as it was.
  const auto next = VipProgress::GetVIPInfoForLevel(level + 1);
  std::string pointText = std::to_string(points);
  if (next) {
    pointText += "/" + std::to_string(next->vip_reach_points);
    // The share counts from zero points, not from the start of the current level: 300 points
    // towards 400 fill 0.75 of the bar. The check on the threshold prevents a division by zero.
    if (auto* bar = imgProgressBar.get(); bar && next->vip_reach_points > 0)
      bar->setFillAmount(static_cast<float>(points) / static_cast<float>(next->vip_reach_points));
  }
  if (auto* label = lblPoint.get()) label->setText(pointText);
  if (auto* label = lblVIPLevel.get()) label->setText(std::to_string(level + 1));
  // The settings drawer shows the VIP status as well, so it is refreshed along with this panel.
  if (SettingsLayer* drawer = SettingsLayer::SharedManager()) drawer->SetVIPStatusButton();
  if (auto* label = lblMiddleBar.get())
    label->setText(next ? "Requires " + std::to_string(next->vip_reach_points - points) +
                              " coins to reach next VIP"
                        : "");
}

void VIPInfoPanel::LoadAdsData() {
  // Both counts read 0 when there is no UI manager.
  UIManager* manager = UIManager::sharedManager();
  if (auto* label = lblRewarded.get())
    label->setText("Rew: " + std::to_string(manager ? manager->GetRewardedData() : 0));
  if (auto* label = lblInterstitial.get())
    label->setText("Ins: " + std::to_string(manager ? manager->GetInterstitialData() : 0));
}

void VIPInfoPanel::LoadTableView() {
  engine::RectTransform* content = listContent.get();
  if (!content) return;
  // The old rows are destroyed before new ones are made, so that calling this again does not list
  // the levels twice. The handles are dropped right after.
  for (auto& cell : cells)
    if (auto* item = cell.get()) engine::GameObject::Destroy(item->gameObject());
  cells.clear();
  for (std::size_t i = 0; i < allVIPInfo.size(); ++i) {
    VIPInfoItem& item = VIPInfoItem::Build(&content->transform(), kListWidth);
    item.gameObject().setName("VIPInfoItem" + std::to_string(i));
    // Must come before AssignValue, which reads the level through this handle and returns early
    // without it.
    item.panel = handle<VIPInfoPanel>();
    item.AssignValue(static_cast<int>(i));
    cells.push_back(item.handle<VIPInfoItem>());
  }
  // Each row counts for its height of 190 plus 10, so 10 levels give a content height of 2000 to
  // scroll through.
  content->setSizeDelta({0, static_cast<float>(allVIPInfo.size()) * (VIPInfoItem::kHeight + 10)});
}

void VIPInfoPanel::VIPStatusCallBack() {
  const int level = VipProgress::Current().GetVIPLevel();
  // A player on level 0 gets the alert under the title "VIP 1"; on a level from 1 up to the number
  // of levels the tap just plays the sound.
  if (level < 1 || level > static_cast<int>(allVIPInfo.size()))
    ShowAlert(kTagNoVip, "VIP " + std::to_string(level + 1),
              "Increase your VIP level to get exciting VIP benefits.", "OK", "");
  SoundManager::PlayShared(&SoundManager::TapButton);
}

// Serves both the avatar and the edit button. The editor is placed under the game canvas, or
// without a parent when there is none; a failed creation is only logged.
void VIPInfoPanel::EditProfileNameCallBack() {
  UIManager* manager = UIManager::sharedManager();
  engine::GameObject* canvas = manager ? manager->GameCanvas.get() : nullptr;
  if (!PanelRegistry::Current().InstantiateTemplate(kProfileEditorTemplate,
                                                    canvas ? &canvas->transform() : nullptr))
    spdlog::info("[vip] the profile editor is not part of this build; nothing opens");
  SoundManager::PlayShared(&SoundManager::TapButton);
}

// The button index is ignored because the alerts with these two tags are raised with a single
// button, so any answer leads to the market.
void VIPInfoPanel::Alertviewcallback(int tag, int) {
  if (tag == kTagNoVip || tag == kTagBuyMore) GetVIPCallBack();
}

void VIPInfoPanel::GetVIPCallBack() {
  // Closes the panel first, so that it does not cover what the hub opens. No member of the panel
  // is touched after this call, as its object has been given up for destruction.
  CrossCallBack();
  if (StartPanelFight* hub = StartPanelFight::Instance()) hub->CoinPlusCallback();
}

// Also called by the rows. An empty button2 gives an alert with one button, and without an alert
// manager nothing is shown.
void VIPInfoPanel::ShowAlert(int tag, const std::string& title, const std::string& message,
                             const std::string& button1, const std::string& button2) {
  AlertViewManager* alerts = AlertViewManager::sharedManager();
  if (!alerts) return;
  std::vector<std::string> buttons{button1};
  if (!button2.empty()) buttons.push_back(button2);
  alerts->ShowAlert(tag, title, message, buttons);
}

// Runs for the close button and, through GetVIPCallBack, on the way to the market, so the tap
// sound is played in both cases.
void VIPInfoPanel::CrossCallBack() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject::Destroy(gameObject());
}
