#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/data/vip/DBVIPInfo.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The home screen's VIP button (panel 401): a tap opens the VIP panel (402). It also answers for
// the VIP standing (VipProgress) under the names the rest of the game calls.
class VIPStatus : public engine::Behaviour {
 public:
  static constexpr const char* tagVIPPoint = "VIPPoint";
  static constexpr const char* tagVIPLevel = "VIPLevel";

  static engine::GameObject& Build(engine::Transform* parent);
  // The last VIP button woken in this run, or null.
  static VIPStatus* SharedManager();

  int isVIPEnable = 1;
  DBVIPInfo::List allVIPInfo;
  int vipLevel = 0;
  int vipPoint = 0;
  engine::Handle<engine::Button> btnVIPStatus;

  void Awake() override;
  void Start() override;

  void SetVIPPoint(int point);
  int GetVIPLevel() const;
  int GetVIPPoint() const;
  bool IsForceAdsEnable() const;
  int GetSnipeReward(int amount) const;
  int GetBrewlReward(int amount) const;
  float GetSnipeBonus() const;
  float GetBrawlBonus() const;
  std::shared_ptr<DBVIPInfo> GetVIPInfoForLevel(int level) const;
  std::shared_ptr<DBVIPInfo> GetCurrentVIPInfo() const;
  // The hub hides the button while a screen covers the home and shows it again afterwards.
  void ShowVIPButton();
  void HideVIPButton();

  // Asks the home hub and the settings drawer to show the current level.
  static void RefreshVipButtons();

 private:
  void VIPStatusCallBack();
};
