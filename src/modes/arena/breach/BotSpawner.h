#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Reefgulp {

// Puts the round's bot sharks in the sea on its first frame: a creature model drawn at random
// (two bots may be the same creature), a nickname drawn from the round's own copy of the name
// list (never the same twice in a round), a health bar, a mouth that eats, and a leaderboard row.
class BotSpawner : public engine::Behaviour {
 public:
  static constexpr float kBotScale = 1.5f;

  int botAmount = 2;
  engine::Handle<engine::Transform> parentHolder;
  std::vector<engine::Vector3> positions;
  std::vector<std::string> namesList;  // the names still to draw this round
  // A full-screen rect of the HUD: each bot's marker with its distance goes there (none without).
  engine::Handle<engine::Transform> markerParent;
  engine::Handle<engine::GameObject> player;  // the markers' distances are measured from it

  void Start() override;
  const std::vector<engine::Handle<engine::GameObject>>& bots() const { return bots_; }

  // A bot: its root carries the name, the mover and the body collider; its first child the model,
  // the health bar and the mouth.
  static engine::GameObject& MakeBot(const std::string& name, engine::Transform* parent,
                                     engine::Vector3 at);

 private:
  void AddMarker(engine::GameObject& bot, int i);
  std::vector<engine::Handle<engine::GameObject>> bots_;
};

}  // namespace Reefgulp
