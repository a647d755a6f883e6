#pragma once

#include "src/modes/arena/brawl/CreatureRoster.h"

namespace Tidebrawl {

// The owned creatures of AppDelegate (the selected one, else the first owned one).
class OwnedCreatureRoster final : public CreatureRoster {
 public:
  int GetMaxProductLevel() const override;
  int GetRunningProductLevel() const override;
  int GetRunningProductId() const override;
};

}  // namespace Tidebrawl
