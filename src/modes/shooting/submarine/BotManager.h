#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace Dunetrail {

class BotController;

// The enemy vehicles of the scene: starts them with the chase and shows the enemy's name.
class BotManager : public engine::Behaviour {
 public:
  static BotManager* Instance();

  engine::Handle<engine::Text> botName;
  std::vector<engine::Handle<BotController>> botsList;

  void InitBots();
  std::string GetRandomBotName() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Dunetrail
