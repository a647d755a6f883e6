#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// The arena start panel (panel 101) of the home scene: starts a Brawl round on the map the rules
// pick (map 0 in the first session, the map chooser when remote "LandLayoutEnabled" asks for it,
// else the newest unlocked map, as a bonus round once its play count reached 10), and opens the
// creature shop, the quests, the settings drawer, an RPG battle, the coin shop and the pack chest
// offer. It closes itself when a round starts, from whichever button. It shows the selected
// creature as a 3D model in the arena's creature stand, carries the village's creature section
// (its child, which browses and raises creatures on that model), and plays the evolve effect when
// the selected creature reaches a new age.
class StartPanel : public engine::Behaviour {
 public:
  static StartPanel* SharedManager();
  // The template "StartPanel" with "PlayButton", "BuyProductButton", "QuestButton",
  // "SettingsButton", "BattleButton", "InAppButton" and "PackChestButton".
  static engine::GameObject& Build(engine::Transform* parent);

  int gameCounter = 0;
  int currentAgeLevel = -1;
  engine::Handle<engine::GameObject> animProduct;
  engine::Handle<engine::GameObject> productUpgrade;  // the creature section
  engine::Handle<engine::GameObject> settingsLayer;   // a drawer of its own, when the home has none
  engine::Handle<engine::Button> btnPlay, btnBuyProduct, btnBookButton, btnQuest, btnSettings,
      btnBattle, btnInApp, btnPackChest;
  engine::Handle<engine::Image> imgBackground;
  engine::Handle<engine::CanvasGroup> coverGroup;
  bool modelShown() const { return modelShown_; }

  void playCallBack();
  void buyProductCallBack();
  void bookCallback();
  void QuestCallBack();
  void btnSettingsCallBack();
  void BattleCallBack();
  void InAppCallBack();
  void PackChestButtonCallback();
  // Shows a creature's young model, or the selected creature's model for 0.
  void LoadProduct(int productId);
  // The creature section's coin and bucks texts.
  void updateScoreBar();
  // Starts the evolve effect (after a level-up or evolve of the selected creature).
  void EvolveFXMethod();
  void GoToPanel();
  void ReturnFromPanel();
  // The steps after a round was started: the arena shown, the panel closed, the sounds.
  void LoadGame();
  // The arena shown and the home hub closed (also after a map chosen in the map chooser).
  static void EnterArena();
  void CrossCallBack();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A full-screen panel of the home's main canvas hides the start panel and its model too.
  // The model stands in the world, outside the panel: it goes and comes with the panel.
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  static void Open(int panelId);
  static engine::Routine UpdateProduct(engine::Handle<StartPanel> self);
  void CreateProductUpgrade();
  void ShowModel();
  void DestroyModel();
  static bool CoveredByHomePanel();
  engine::Handle<engine::GameObject> modelStand_;
  bool modelShown_ = true;
  bool coveredByHomePanel_ = false;
  bool closing_ = false;
};

}  // namespace Tidebrawl
