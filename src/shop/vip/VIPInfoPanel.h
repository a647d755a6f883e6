#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/data/vip/DBVIPInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class VIPInfoItem;

// The VIP panel (panel 402): the player's avatar and name, the points towards the next VIP level,
// the ad counters and the list of VIP levels. "Get VIP" (and the answer of its alerts) closes the
// panel and opens the coin shop.
class VIPInfoPanel : public engine::Behaviour {
 public:
  static constexpr int kTagNoVip = 501;
  static constexpr int kTagBuyMore = 502;
  static constexpr const char* kProfileEditorTemplate = "EditNamePanel";

  static engine::GameObject& Build(engine::Transform* parent);
  static VIPInfoPanel* SharedManager();

  DBVIPInfo::List allVIPInfo;
  engine::Handle<engine::Button> btnCross, btnAvatar, btnEditName, btnGetVip, btnVIPStatusBar;
  engine::Handle<engine::Image> imgAvatar, imgProgressBar;
  engine::Handle<engine::Text> lblEditName, lblPoint, lblVIPLevel, lblMiddleBar, lblRewarded,
      lblInterstitial;
  engine::Handle<engine::RectTransform> listContent;  // where the level cells go
  std::vector<engine::Handle<VIPInfoItem>> cells;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadProfileAvatar();
  void SetProfileName();
  void LoadLevelInfo();
  void LoadAdsData();
  void LoadTableView();
  void VIPStatusCallBack();
  void EditProfileNameCallBack();
  void Alertviewcallback(int tag, int buttonIndex);
  void GetVIPCallBack();
  void ShowAlert(int tag, const std::string& title, const std::string& message,
                 const std::string& button1, const std::string& button2);
  void CrossCallBack();

 private:
  void Bind(const engine::Handle<engine::Button>& button, void (VIPInfoPanel::*handler)());
  int alertListener_ = 0;
};
