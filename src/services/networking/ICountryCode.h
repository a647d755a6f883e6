#pragma once

#include <optional>
#include <string>

namespace Tovrik {

// Where the device's country code comes from (on a phone, the maker's native plug-in). None when it
// cannot be determined.
class ICountryCode {
 public:
  virtual ~ICountryCode() = default;
  virtual std::optional<std::string> GetDeviceCountryCode() = 0;
};

}  // namespace Tovrik
