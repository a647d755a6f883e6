#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Transform;
}  // namespace engine
class MapData;

// The campaign map (panel 7): the current map's two backgrounds, one button per battle along the
// path, dots between the unlocked battles, and the current battle pulsing with a Fight button
// beside it. Opening it writes the current battle's opponents; tapping the current battle selects
// it for the battle and goes to the map hub.
class MapDesign : public engine::Behaviour {
 public:
  static constexpr int kMapHubPanel = 10;
  static constexpr float kFightButtonOffset = 60;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kPulseDelay = 0.2f;
  static constexpr const char* kNewBattleUnlocked = "newBattleUnlocked";
  static constexpr int rescueProductId[10] = {2317, 2813, 2809, 2802, 2338,
                                              2806, 2818, 2869, 2988, 5933};

  engine::Handle<engine::ScrollRect> mapDesignScorll;  // the scroll view of the path
  engine::Handle<engine::GameObject> content;          // the scrolled content: buttons, dots, Fight
  engine::Handle<engine::Button> btnCross, btnFight;
  engine::Handle<engine::Image> imgMapBackground1, imgMapBackground2;
  std::vector<engine::Handle<engine::GameObject>> allBtnBattles;
  std::vector<engine::Handle<engine::GameObject>> allImgDot;
  std::shared_ptr<MapData> mapData;
  engine::Vector2 scrollMoveLocation{};
  engine::Tween animBattle, animFight;  // the running pulses of the current battle and of Fight

  static MapDesign* sharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void loadBattleData();
  void loadFighterData();
  void loadOpponentFighter();
  void loadAllBattles();
  void battleCallBack(const std::string& strTag);
  void startBattle(float dt);
  void CrossCallBack();

  static bool canShowRescueProductInMap(int battleId) { return battleId % 10 == 0; }
  static int getRescueLevel() { return 10; }
  static int getRescueStageNumber(int battleId) { return (battleId + 9) / 10; }
  static int getRescueProduct(int battleId);

 private:
  void SizeContent();
  void MakeButtons();
  void DrawButton(std::size_t index);
  void MakeFightButton(engine::GameObject& holder);
  void DrawDots();
  void ResetScroll();
  engine::Tween Pulse(engine::GameObject& button);
  engine::Tween PulseColour(engine::Button& button);
  bool started_ = false;
};
