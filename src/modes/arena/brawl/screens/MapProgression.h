#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Tidebrawl {

class ProgressFillBar;

// The map-progress strip of the result screen, shown after a won round on the newest map: one bar
// per game before the map's bonus game, the games already counted full, the bar of this game
// filling; this map's thumbnail and the next one's. On its first frame it counts the game on the
// map (MapManager.SetGameCount), once.
class MapProgression : public engine::Behaviour {
 public:
  static constexpr int kBars = 10;

  // The strip template "MapProgression" (inactive), with "Bars/Bar1".."Bar10",
  // "currentMapImage" and "nextMapImage".
  static engine::GameObject& Build(engine::Transform* parent);

  std::vector<engine::Handle<ProgressFillBar>> progressFillBars;
  int mapIndex = 0;
  engine::Handle<engine::Image> currentMapImage, nextMapImage;
  bool counted() const { return counted_; }

  void Start() override;
  // Starts the progress routine again (no caller in the round; it does not count again).
  void FillProgress();
  // Starts filling the bar at the map manager's GameCount.
  void ShowProgress();

 private:
  engine::Routine ProgressRoutine(int alreadyCounted);
  bool counted_ = false;
};

}  // namespace Tidebrawl
