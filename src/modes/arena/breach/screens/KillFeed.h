#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Reefgulp {

// The kill feed: who killed whom, shown for 1.5 s then faded out; a new message replaces the
// shown one at once.
class KillFeed : public engine::Behaviour {
 public:
  static constexpr float kFadeIn = 0.15f, kHold = 1.5f, kFadeOut = 0.5f;

  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Text> killerTxt, killedTxt;

  void Start() override;
  void UpdateKillFeed(const std::string& killer, const std::string& killed);

 private:
  engine::Routine Show();
  int routine_ = 0;
};

}  // namespace Reefgulp
