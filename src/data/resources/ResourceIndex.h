#pragma once

// Resource ids of the wallet and of resource lists.
enum ResourceIndex {
  productRewardIndex = -2,
  xpIndex = -1,
  coinsIndex = 1,
  foodsIndex = 2,
  bucksIndex = 3,
  evoMatarialsIndex = 4,
};
