#pragma once

namespace Tidebrawl {

// What the arena reads of the player's creatures: the level of the selected creature (the
// player's level in fights) and the highest level over the owned ones (the bots' lower bound).
// The default reads the owned creatures of the app state; tests install fixed values.
class CreatureRoster {
 public:
  virtual ~CreatureRoster() = default;
  virtual int GetMaxProductLevel() const = 0;
  virtual int GetRunningProductLevel() const = 0;
  virtual int GetRunningProductId() const = 0;
};

}  // namespace Tidebrawl
