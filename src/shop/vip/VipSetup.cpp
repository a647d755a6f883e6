#include "src/shop/vip/VipSetup.h"

#include <memory>

#include "src/data/events/PurchaseHooks.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/ports/VipPort.h"
#include "src/shop/profile/EditNamePanel.h"
#include "src/shop/vip/VIPInfoPanel.h"
#include "src/shop/vip/VIPStatus.h"
#include "src/shop/vip/VipProgress.h"

namespace {

// The shell's view of the VIP standing.
class VipStatusPort final : public VipPort {
 public:
  int GetVIPLevel() const override { return VipProgress::Current().GetVIPLevel(); }
  int GetBrewlReward(int amount) const override {
    return VipProgress::Current().GetBrewlReward(amount);
  }
  int GetSnipeReward(int amount) const override {
    return VipProgress::Current().GetSnipeReward(amount);
  }
  void ShowVIPButton() override {
    if (VIPStatus* status = VIPStatus::SharedManager()) status->ShowVIPButton();
  }
  void HideVIPButton() override {
    if (VIPStatus* status = VIPStatus::SharedManager()) status->HideVIPButton();
  }
};

}  // namespace

void VipSetup::Register() {
  PanelRegistry& registry = PanelRegistry::Current();
  registry.Register(PanelId(Panel::VIPStatus), &VIPStatus::Build);
  registry.Register(PanelId(Panel::VIPInfoPanel), &VIPInfoPanel::Build);
  ShellPorts::Current().SetVip(std::make_shared<VipStatusPort>());
  VipProgress& progress = VipProgress::Current();
  progress.onLevelChanged = &VIPStatus::RefreshVipButtons;
  // Points are credited whether or not the VIP button exists (a purchase made in another scene
  // keeps its points).
  // The profile editor's name and avatar show on the VIP panel at once.
  EditNamePanel::onProfileChanged().push_back([] {
    if (VIPInfoPanel* panel = VIPInfoPanel::SharedManager()) {
      panel->SetProfileName();
      panel->LoadProfileAvatar();
    }
  });
  PurchaseHooks::Current().setVIPPoint = [](int point) {
    VipProgress::Current().SetVIPPoint(point);
  };
}
