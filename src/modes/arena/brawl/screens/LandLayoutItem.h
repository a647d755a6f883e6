#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// One map of the map chooser: its picture, a lock on maps not yet unlocked, else the games played
// on it ("n/10"); a tap on an open map starts a round there (its bonus round once 10 games are
// counted).
class LandLayoutItem : public engine::Behaviour {
 public:
  // What a cell shows and starts for a map.
  struct CellState {
    bool locked = false;
    int count = 0;  // games counted (lowered to 10 on the newest map)
    std::string text;
    bool bonus = false;
  };
  static CellState StateFor(int mapIndex, int levelUnderWater, int playCount, int maxCount);

  // The cell template "Map<n>" (n = mapIndex + 1) with "buttonLandLayout", "imgLock" and
  // "imgWinCount/txtCount".
  static engine::GameObject& Build(engine::Transform* parent, int mapIndex);

  engine::Handle<engine::Button> buttonLandLayout;
  engine::Handle<engine::GameObject> imgLock, imgWinCount;
  engine::Handle<engine::Text> txtCount;
  int mapIndex = 0;
  int maxCount = 10;
  int currentMapPlayCount = 0;

  void AssignValues(int mapIndex);
  void ButtonLandLayoutCallBack();
  void Start() override;
};

}  // namespace Tidebrawl
