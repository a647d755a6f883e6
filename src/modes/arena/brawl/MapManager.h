#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Tidebrawl {

class RandomWaterColor;

// The arena's maps: which map the match is played on and the per-map game counting that turns
// the 11th game of a map into its completion (a bonus match, then the next map unlocks).
class MapManager : public engine::Behaviour {
 public:
  static MapManager* Instance();
  static MapManager* SharedManager() { return Instance(); }

  int GameCountUnderWater = 0;
  int GameCount = 0;
  int currentMapIndex = 0;
  engine::Handle<RandomWaterColor> waterColor;  // the arena water's colour switcher
  std::vector<std::function<void()>> OnNewMapLoaded;

  // Starts the match on the map. Map indices have no upper end (every closed round moves the
  // player one on); an index below the first map is played on map 0 (with a log line).
  void LoadMap(int mapIndex);
  void SetGameCount();
  void ResetGameCount();
  // The map index LoadMap uses for a requested one.
  static int PlayableMapIndex(int mapIndex);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenHud() const;
};

}  // namespace Tidebrawl
