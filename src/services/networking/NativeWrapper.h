#pragma once

#include <memory>
#include <string>

#include "src/services/networking/ICountryCode.h"

namespace Tovrik {

// The device's country code for the telemetry. Asked anew on every call; the kept value starts as
// "01" and stays when the source fails or answers nothing. The source belongs to the current run;
// without one the system locale serves (LocaleCountryCode).
class NativeWrapper {
 public:
  static constexpr const char* kUnknownCountry = "01";

  static std::string GetCountryCode();
  static std::string GetDeviceCountryCodeAndroid();
  // The plug-in's class name; kept for the record, nothing is loaded on this platform.
  static void InitializePlugin(const std::string& pluginName);

  static void SetCountryCodeSource(std::shared_ptr<ICountryCode> source);
};

}  // namespace Tovrik
