#pragma once

#include <string>

namespace IAP {

// The kind of a shop cell, from its product's resource type.
enum class IAPType { pack = 0, chest = 1, bucks = 2, coins = 3 };

// "pack" in the resource type gives a pack, else "bucks" bucks, else "coins" coins; anything else
// (the chests) is a chest.
IAPType TypeOfResource(const std::string& resourceType);

}  // namespace IAP
