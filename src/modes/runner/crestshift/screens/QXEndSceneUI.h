#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace Quakestride {

// The completion panel's payment: when the panel first shows, the level's reward is paid and the
// level settled (once), and the panel shows what was paid.
class QXEndSceneUI : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> CoinText;

  void Show();
};

}  // namespace Quakestride
