#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace Tidebrawl {

// A kill counter carried by the arena: it shows its count when it is created and each time it
// counts one more.
class KillCount : public engine::Behaviour {
 public:
  static KillCount* Instance();

  int botKilled = 0;
  engine::Handle<engine::Text> botKillText;

  void UpdateBotKilledText();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show();
};

}  // namespace Tidebrawl
