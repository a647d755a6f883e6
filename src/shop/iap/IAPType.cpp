/*
 * Sorts a resource type by case-sensitive substring search, so the test order decides when a
 * string holds two of the words.
 */
#include "src/shop/iap/IAPType.h"

namespace IAP {

IAPType TypeOfResource(const std::string& resourceType) {
  if (resourceType.find("pack") != std::string::npos) return IAPType::pack;
  if (resourceType.find("bucks") != std::string::npos) return IAPType::bucks;
  if (resourceType.find("coins") != std::string::npos) return IAPType::coins;
  return IAPType::chest;
}

}  // namespace IAP
