#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace Dunetrail {

// The result banner: "BUSTED!" for a destroyed enemy, "WASTED!" (moved to the middle) for a lost
// chase. Showing it reports the end of the chase once.
class GameOverView : public engine::Behaviour {
 public:
  // The chase's name in the battle reports.
  static constexpr const char* kGameName = "Submarine";
  static constexpr const char* kTotalGameCountKey = "TotalGameCount";

  engine::Handle<engine::Text> gameOverText;

  void OnEnable() override;

 private:
  void ReportChaseEnd(bool win);
  bool reported_ = false;
};

}  // namespace Dunetrail
