/*
 * Builds cross-promotion texts by plain string work: the identifier cut from a store link feeds
 * the event name, while the tap link extends the store link itself.
 */
#include "src/services/crosspromo/CrossPromoText.h"

#include "src/core/AppDelegate.h"

namespace Tovrik {

std::string CrossPromoText::PackageName(const std::string& storeLink) {
  const auto first = storeLink.find('=');
  if (first == std::string::npos) return {};
  // Starting past the first sign: "x?id=com.a=1" has signs at 4 and 10, so 10 - 4 - 1 = 5
  // characters, "com.a", are kept.
  const auto second = storeLink.find('=', first + 1);
  return storeLink.substr(first + 1,
                          second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string CrossPromoText::EventString(const std::string& packageName, bool online) {
  const auto parts = AppDelegate::ComponentsSeparatedByString(packageName, ".");
  std::string joined;
  for (std::size_t i = 1; i < parts.size(); ++i) joined += parts[i];
  return std::string(online ? "OwnAdON_" : "OwnAdOFF_") + "QRB_" + joined;
}

std::string CrossPromoText::ConversionURL(const std::string& storeLink,
                                          const std::string& ownAppId) {
  // The encoded %3D and %26 keep the whole referrer one parameter value; a bare "&" would split
  // it.
  return storeLink + "&referrer=utm_source%3D" + ownAppId + "%26utm_medium%3D_Tovrik_AD";
}

}  // namespace Tovrik
