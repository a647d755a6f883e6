/*
 * Puts the home's VIP button on screen and forwards questions about the VIP standing to
 * VipProgress, which holds the real values. Build creates the object, Awake publishes it through
 * SceneInstance, and Start wires the tap and copies the level, points and table into the public
 * fields. Those copies change again only in SetVIPPoint, while the getters ask VipProgress on each
 * call.
 */
#include "src/shop/vip/VIPStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/vip/VipProgress.h"

engine::GameObject& VIPStatus::Build(engine::Transform* parent) {
  // Top right of the home screen, beside the resource counters.
  engine::GameObject& root = ShellUi::Rect("VIPStatus", parent, {450, 840}, {150, 110});
  // Awake uses no button handle, so it does not matter that btnVIPStatus is filled in after the
  // component is added; Start does need it.
  auto& status = root.AddComponent<VIPStatus>();
  status.btnVIPStatus =
      ShellUi::CaptionButton("btnVIPStatus", &root.transform(), {0, 0}, {150, 110}, "VIP")
          .handle<engine::Button>();
  return root;
}

VIPStatus* VIPStatus::SharedManager() {
  return core::SceneInstance<VIPStatus>::Get();
}

void VIPStatus::Awake() {
  core::SceneInstance<VIPStatus>::Set(*this);
}

void VIPStatus::Start() {
  if (auto* button = btnVIPStatus.get()) {
    // The listener holds a handle instead of `this`, so a tap that outlives the component finds
    // null and does nothing.
    auto self = handle<VIPStatus>();
    button->onClick.AddListener([self] {
      if (auto* status = self.get()) status->VIPStatusCallBack();
    });
  }
  VipProgress& progress = VipProgress::Current();
  // Sync comes before the reads below; otherwise the fields could copy points and a level older
  // than the saved total.
  progress.SyncWithRecords();
  allVIPInfo = DBVIPInfo::GetAllVIPInfo();
  vipLevel = progress.GetVIPLevel();
  vipPoint = progress.GetVIPPoint();
  // The sync announces only a changed level, so this call also brings the hub and drawer up to
  // date when the level stayed the same.
  if (isVIPEnable == 1) RefreshVipButtons();
}

void VIPStatus::VIPStatusCallBack() {
  if (auto* manager = UIManager::sharedManager())
    manager->LoadStorePanel(PanelId(Panel::VIPInfoPanel));
  SoundManager::PlayShared(&SoundManager::TapButton);
}

void VIPStatus::SetVIPPoint(int point) {
  VipProgress& progress = VipProgress::Current();
  progress.SetVIPPoint(point);
  // Read back instead of copying `point`, because the stored total can differ from the amount
  // passed in.
  vipPoint = progress.GetVIPPoint();
  vipLevel = progress.GetVIPLevel();
}

int VIPStatus::GetVIPLevel() const {
  return VipProgress::Current().GetVIPLevel();
}

int VIPStatus::GetVIPPoint() const {
  return VipProgress::Current().GetVIPPoint();
}

bool VIPStatus::IsForceAdsEnable() const {
  return VipProgress::Current().IsForceAdsEnable();
}

int VIPStatus::GetSnipeReward(int amount) const {
  return VipProgress::Current().GetSnipeReward(amount);
}

int VIPStatus::GetBrewlReward(int amount) const {
  return VipProgress::Current().GetBrewlReward(amount);
}

float VIPStatus::GetSnipeBonus() const {
  return VipProgress::Current().GetSnipeBonus();
}

float VIPStatus::GetBrawlBonus() const {
  return VipProgress::Current().GetBrawlBonus();
}

std::shared_ptr<DBVIPInfo> VIPStatus::GetVIPInfoForLevel(int level) const {
  return VipProgress::GetVIPInfoForLevel(level);
}

std::shared_ptr<DBVIPInfo> VIPStatus::GetCurrentVIPInfo() const {
  return VipProgress::Current().GetCurrentVIPInfo();
}

void VIPStatus::ShowVIPButton() {
  if (auto* button = btnVIPStatus.get()) button->gameObject().SetActive(true);
}

void VIPStatus::HideVIPButton() {
  // Only the button's child object is switched off; the root with this component stays active.
  if (auto* button = btnVIPStatus.get()) button->gameObject().SetActive(false);
}

void VIPStatus::RefreshVipButtons() {
  // Either screen may be absent, and the other is still refreshed.
  if (auto* hub = StartPanelFight::Instance()) hub->SetVIPStatusButton();
  if (auto* drawer = SettingsLayer::SharedManager()) drawer->SetVIPStatusButton();
}
