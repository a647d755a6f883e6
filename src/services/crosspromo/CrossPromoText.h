#pragma once

#include <string>

namespace Tovrik {

// The texts the cross-promotion players derive from an entry's store link.
class CrossPromoText {
 public:
  // The promoted app identifier: the part of the link after its first "=" (up to a second "=");
  // empty when the link has no "=".
  static std::string PackageName(const std::string& storeLink);
  // ("OwnAdON_" online, else "OwnAdOFF_") + "QRB_" + the identifier's parts after the first, joined
  // without separator ("com.a.b" gives "ab").
  static std::string EventString(const std::string& packageName, bool online);
  // The link opened by a tap: store link + "&referrer=utm_source%3D" + this app's identifier +
  // "%26utm_medium%3D_Tovrik_AD".
  static std::string ConversionURL(const std::string& storeLink, const std::string& ownAppId);
  // "Online" or "Offline".
  static const char* OnlineSuffix(bool online) { return online ? "Online" : "Offline"; }
};

}  // namespace Tovrik
