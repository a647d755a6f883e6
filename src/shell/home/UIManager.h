#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shell/home/PanelTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The root behaviour of the home scene "RPGScene_Portrait". When the scene wakes it loads the
// player's state (user row, creatures, quests); before the first frame it opens the start panels;
// then it is the panel loader: every subsystem opens a home screen by id with LoadStorePanel and
// finds kept screens with GetPanel. Screens come from the run's PanelRegistry.
//
// Every load of the home scene makes a new UIManager that replaces the shared instance; kept
// panels belong to the scene and vanish with it.
class UIManager : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  // The current home scene's loader; null outside the home scene.
  static UIManager* sharedManager();

  // Canvases, set by the scene builder.
  ObjectRef Canvas;             // main canvas of the home screens
  ObjectRef iapCanvas;          // shop
  ObjectRef Canvas1080_1920;    // the home panel's canvas
  ObjectRef AnimationCanvas;    // animated pop-up panels
  ObjectRef GameCanvas;         // arena game screens and overlays
  ObjectRef LeaderBoardCanvas;  // arena leaderboard

  // Kept panel instances (absent when not created or destroyed).
  ObjectRef homePanel, buyProductPanel, bookPanel, productUpgradePanel, mapDesignPanel,
      chooseTeamPanel, buyLand, buyFarm, kelpMapPanel, tbStartPanel, tbGamePanel, tbGameLeaderBoard,
      tbBuyProductPanel, EvolvePanel, questPanel, landLayoutPanel, crossPromoMiniPanel,
      appRetingPanel, productDetailpanel, paneluser, packChestPanel, purchaseCompletedPanel,
      iapPanel;

  // Purchase hand-over between the shop and the purchase-complete panel.
  int purchasedProductID = 0;
  int purchaseCoinAmount = 0;
  std::string purchasedChestIconPath;

  // Holders of the home's 3D creatures (the selected creature, the team page) and the camera.
  ObjectRef productHolder;
  ObjectRef pageProductHolder;
  ObjectRef mainCamera;

  std::string strRewardedKey = "RewardedCountKey";
  std::string strInterstitialKey = "InterstitialCountKey";

  void Awake() override;
  void Start() override;

  // Opens a home screen by panel id (parent is not used).
  void LoadStorePanel(int id, engine::Transform* parent = nullptr);
  // The kept instance for ids 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 50, 101, 102 and 103 (null when
  // absent); for every other id the loader's own object.
  engine::GameObject* GetPanel(int id);
  // Whether a screen opened on the main canvas (Canvas) is showing. Those screens lie under the
  // pop-up canvas, so what stands there for the whole home visit (the arena start panel) steps
  // aside while one is shown.
  bool MainCanvasPanelShown();
  // The home start's database version check (true once after an update).
  static bool CanReplaceDBFile();

  void OnClickChooseTeam();
  // A timed step that shows nothing; both arguments are ignored.
  void ShowGameOver(int resultType, float delay);

  void UpdateRewardedData();
  int GetRewardedData() const;
  void UpdateInterstitialData();
  int GetInterstitialData() const;

 private:
  // The kept-instance field of a panel id; null for ids that keep none.
  ObjectRef* KeptField(int id);
  engine::Transform* CanvasTransform(PanelCanvas canvas);
  engine::GameObject* Open(int id, PanelCanvas canvas);
  // The sort order a panel is drawn with.
  static int DrawOrderOf(const engine::GameObject& panel);
  // A screen drawn under the open settings drawer has it step aside.
  static void KeepOverDrawer(const engine::GameObject& panel);
  void OpenStartPanels();

  // Every screen opened on the main canvas, kept or not (dead handles are dropped when read).
  std::vector<ObjectRef> mainCanvasPanels_;
};
