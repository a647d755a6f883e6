#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace Quakestride {

// The coin line of the level-complete screen: the first time it shows, the level's reward is paid
// into the runner wallet (once: the wallet credits it in the model) and written in CoinText.
class EndSceneUI : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> CoinText;

  void OnEnable() override;
  int paid() const { return paid_; }

 private:
  bool shown_ = false;
  int paid_ = 0;
};

}  // namespace Quakestride
