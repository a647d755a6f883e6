#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

class PanelVictoryIAP;

// The try-a-creature offer on the starter-pack panel. Without a trial: a random creature the
// player does not own (never a starter-pack chest's), lent for the next two missions for one
// rewarded ad. During a trial (and with the remote "productgetadshow"): the lent creature owned
// for good after "adcountbystar" x its stars rewarded ads in a row on this panel. After the ad
// that grants either, Play does what the panel's Next does. With no creature left to lend the
// offer is not shown.
class TryThisShark : public engine::Behaviour {
 public:
  static constexpr const char* kProductRewardSuffix = "ProductReward";

  // The offer group under the panel.
  static TryThisShark& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> TrySharkPanel;
  int SharkId = 0;
  int OldSharkId = 0;
  engine::Handle<engine::Button> btnAd, btnAdLarge;
  engine::Handle<engine::Text> oneVideo;
  engine::Handle<engine::Image> imgProductIcon;
  engine::Handle<engine::Text> txtCongratulations;
  engine::Handle<engine::Button> btnPlay;
  engine::Handle<engine::Text> playNow;
  engine::Handle<engine::Button> btnPlayLarge;
  engine::Handle<PanelVictoryIAP> panelvictoryiap;
  int totalAdsToSee = 0;
  int currentAdNumber = 0;
  engine::Handle<engine::Button> btnAdSequence, btnAdSequenceLarge;
  engine::Handle<engine::Text> numberOfAdsToWatch;
  engine::Handle<engine::Text> trythisfortwolevel;
  engine::Handle<engine::Text> txtTryThis;
  engine::Handle<engine::GameObject> tryThisProduct;

  void OnDestroy() override;

  void InitializeTrySHark();
  void InitializeNewAd();
  void AdClick();
  void OnbtnClick() { AdClick(); }
  void AdviewCompleteCallBack(bool complete);
  void InitializeExistingAdPrompt();
  void OnbtnAdSequenceClick();
  void AdSequenceAdviewCompleteCallback(bool complete);
  void AdSequnceClickChecker();
  void AdSequenceUpdate();
  void OnbtnPlayClick();
  void LoadTryThisProduct(int sharkId);
  // Hides every button of the offer (a purchase on the panel locks it).
  void Lock();

 private:
  void ShowPlay(bool show);
  void ShowTrialButtons(bool show);
  void ShowOwnButtons(bool show);
  void RequestAd(bool ownIt);
  bool adRunning_ = false;
  bool locked_ = false;
};

}  // namespace Longsight
