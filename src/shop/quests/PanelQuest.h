#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class QuestData;

// The quests screen (panel 11, "Mission"): one cell per quest with its current step, its progress
// and a CLAIM or GO button. A claim pays the step's coins with its status in one write
// (QuestData::ClaimStepReward), then a free-pass star and "Quest_Claim_"+id; a step pays once. The
// ad quest pays its coins for every watched "questbtn" video, two seconds apart at the least, and
// only online. Claimed coins fly to the screen's coin total after they are paid.
class PanelQuest : public engine::Behaviour {
 public:
  static constexpr int kCoins = 1;
  static constexpr const char* kAdPlacement = "questbtn";
  static constexpr float kAdCoolDownSeconds = 2.0f;
  static constexpr const char* kQuestCompleted = "All Quest Completed...!!!";

  // What a cell shows for a quest.
  struct CellModel {
    int step = -1;  // -1: every step claimed
    std::string description, progress, caption;
    float fill = 0;
    bool claimable = false;
  };
  // The cell of a quest; for a creature quest the step's status follows the ownership (and is
  // stored).
  static CellModel AssignValues(QuestData& quest);

  // The quest's icon: the creature's for a creature quest, else "quest-" + its id.
  static std::string IconPath(const QuestData& quest);
  // Whether the device is online (the cross-promotion's reachability check); the ad quest's video
  // can only be asked for online.
  static bool IsOnline();

  static engine::GameObject& Build(engine::Transform* parent);

  struct Cell {
    engine::Handle<engine::Text> title, description, progress;
    engine::Handle<engine::Image> fill, icon;
    engine::Handle<engine::Button> button;
    std::shared_ptr<QuestData> quest;
  };
  std::vector<Cell> cells;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Transform> content, questBg;
  engine::Handle<engine::Text> txtTotalCoins;
  engine::Handle<engine::RectTransform> imgTotalCoins;  // where claimed coins fly to

  void Start() override;
  void OnEnable() override;
  void Update() override;

  // The cell's button: CLAIM, GO or the ad quest's video.
  void OnCellButton(int index);
  void Refresh();
  void Close();

 private:
  void BuildCells();
  void UpdateCoins();
  void FlyCoins(int index, int coins);
  // Hides the hub's creature row and shows its creature page before a mode starts.
  void ResetHomePage();
  bool adPending_ = false;
  float adCoolDown_ = 0;
};
