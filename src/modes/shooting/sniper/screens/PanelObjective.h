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

class MasterManager;

// The mission briefing (template "Objectives"): "Mission n", "Kill k name" and the target creature
// turning in a window; Play starts the mission, the cross goes home. Every panel of the mode that
// leads on opens a new one, and Play destroys it.
class PanelObjective : public engine::Behaviour {
 public:
  // The preference naming the running mode's rewarded-ad sources ("Longsight" once Play is tapped).
  static constexpr const char* Key_GameMode = "GameMode";
  static constexpr const char* kGameMode = "Longsight";
  static constexpr const char* kPlayAnalyticsEvent = "LongviewPlay";

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> brawlBattle, breachBattle, notBrawlBattle;
  engine::Handle<engine::Text> txtBrawlBattle, txtFeastOnFishes, txtKillOpponentShark;
  engine::Handle<engine::Image> imgPlayerProduct, imgVictim;
  engine::Handle<engine::Text> txtLevelNo, txtObjective, txtTapToPlay, txtTarget;
  engine::Handle<engine::Button> btnPlay, btnCross;
  engine::Handle<engine::GameObject> playerCamera;
  engine::Handle<MasterManager> manager;
  // The window the target creature turns in, and the creature's model behind it.
  engine::Handle<engine::GameObject> targetWindow, animProduct;
  int randomEnvNo = 0;

  void Start() override;
  void OnDestroy() override;

  void InitPanelObjective();
  // Shows the briefing object again (nothing in the flow calls it: it opens a new briefing).
  void LoadPanelObjective();
  void PlayCallBack();
  void CrossCallBack();
  void LoadAnimProduct(int selectedAnimalId);
  static bool IsSubMarineFightLevel() { return false; }
  static bool IsBreachLevel() { return false; }
  static bool IsBrawlLevel() { return false; }

 private:
  void Localize();
  bool played_ = false;
};

}  // namespace Longsight
