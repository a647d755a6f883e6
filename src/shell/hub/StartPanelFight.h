#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ProductData;
class SettingsLayer;

// The home hub (panel 1 of the home scene): the three play buttons (Brawl, Snipe, Breach), the
// market and page buttons of the creature showcase, the coin and bucks counters and, through the
// home overlay it creates, the reward-feature buttons. A play tap runs the showcase's random pick
// over the team page, stores the picked creature and then starts the mode through the run's
// ModeLauncher. When start-up loading completes, a player of the very first session goes straight
// to the Sniper scene.
class StartPanelFight : public engine::Behaviour {
 public:
  using ButtonRef = engine::Handle<engine::Button>;
  using TextRef = engine::Handle<engine::Text>;
  using ObjectRef = engine::Handle<engine::GameObject>;
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  static constexpr const char* kSniperScene = "Longsight";
  static constexpr const char* kBreachScene = "ReefgulpIO";
  static constexpr const char* LoadSnipe = "LoadSnipe";
  static constexpr float kQuestDelay = 0.5f;

  static StartPanelFight* Instance();
  static StartPanelFight* SharedManager() { return Instance(); }
  // The hub panel (registered for panel 1).
  static engine::GameObject& Build(engine::Transform* parent);

  // Set on the panel.
  ButtonRef btnPlay, btnLongsight, btnMaulfin, btnMarket, btnSettings, btnLeft, btnRight;
  TextRef btnSnipeTxt, btnBrawlTxt, txtBucksValue;
  ObjectRef leftRightBtnHolder, resourceBarPrefabs, miniGameList;
  engine::Handle<engine::Image> imgBg;
  // The creature level-up view (village); none until it is registered.
  Template prePanelLevelUp;
  // Filled at start.
  ObjectRef objStartPanelProduct, settingsLayer, panelHomeHelper;
  ButtonRef btnPGBoard, btnQuest, btnSpinWheel, btnJigsaw, btnPass, btnCoinPlus;
  TextRef txtCoinsValue;

  int gameCounter = 0;
  int currentBrawlLevel = 0;
  int activeProductIndex = 0;
  bool isAndroid_11 = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateScoreBar();
  void CheckLeftRightBtn(int pageNO);
  void SetLowerButtons();
  void AddNewProduct(const std::shared_ptr<ProductData>& productData);
  void ShowAllProducts();
  void HideAllUIStuff();
  void HideAllProducts();
  // The three launchers; each answers whether the launch went ahead (false: refused, the hub
  // unchanged: a pick already running, an empty team page, or no scene or panel to end in).
  bool PlayCallBack();
  bool LongsightCallBack();
  bool MaulfinCallBack();
  // Asks for the Breach scene as a launch from the home; AppDelegate.isBreachFromHome is set only
  // when the load is accepted. True when it was.
  static bool LoadBreachFromHome();
  void StartGame();
  void LoadGame();
  void CoinPlusCallback();
  void ChestCallback();
  void MarketCallBack();
  void QuestCallBack();
  void LoadQuest();
  void OnloadingComplete();
  void SettingsCallBack();
  void ChangeBgForSelectionPage();
  void SetVIPStatusButton() {}
  void BattleCallBack() {}
  void PageForward() { TurnPage(+1); }
  void PageBack() { TurnPage(-1); }

  void SetRightButtonVisible(bool visible);
  void SetResourceBarVisible(bool visible);
  // True from a play tap until the mode starts.
  bool launching() const { return launching_; }

  // Scene-data controls of the hub: the goal pointer, the user-level badge and book button, the
  // panel for choosing the battle team (created under the hub when the village registers it).
  engine::Handle<engine::Image> imgUserLevel, imgGoalArrow;
  TextRef lblUserLevel, lblGoal;
  ButtonRef btnMyBook, btnChooseTeam, btnAdLand;
  engine::Sequence goalAnimSequence;
  Template preChooseTeam;
  ObjectRef objChooseTeam;
  // The endless wiggle of the goal pointer (x + 20 and back, then a flip of its scale).
  void LoadGoalAnimation();
  // Hides the badge and book button and opens the battle team choice under the hub.
  void ChooseTeamCallBack();
  void SetGoalAnimation(bool) {}
  void RemoveGoalAssistence() {}
  void GoalListCallback() {}
  void MyBookCallback() {}
  void AdLandCallback() {}
  // In the Chinese build the hub's own coin-plus button is hidden (the overlay's stays).
  void HideCoinPlusInChineseBuild();

  // The templates the hub creates at start: the creature showcase (under the hub), the settings
  // drawer and the home overlay (both under the main canvas). The panel sets them to the shell's
  // builders; an unset one falls back to the same builder (the drawer to the registered one).
  Template startPanelProductPrefab, settingsPrefab, PanelHomeHelperPrefab;
  // The drawer's SettingsLayer, filled at start with settingsLayer.
  engine::Handle<SettingsLayer> settings;
  // The sprite the background takes for the pick animation (none: only its tint changes).
  std::string selectionPageBgSprite;
  // The small cross-promotion video's routine; the video is started through HubServices.
  engine::RoutineRunner::Id crossPromoMiniRectRoutine = 0;

 private:
  bool Launch(int loadSceneNo);
  // Whether the scene or panel a launch ends in is in this build (logs when it is not).
  bool DestinationExists(int loadSceneNo) const;
  void TurnPage(int step);
  void BindButtons();
  void JumpToSniper(bool firstSession);
  static void SendProgressionOnce(const char* key, bool logLine);

  int walletListener_ = 0;
  int loadingListener_ = 0;
  bool launching_ = false;
};
