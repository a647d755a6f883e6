/*
 * Asks a replaceable source for the country code and falls back to the last good answer, all held
 * in one state object per run.
 */
#include "src/services/networking/NativeWrapper.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "src/core/ProcessSingleton.h"
#include "src/services/standins/telemetry/LocaleCountryCode.h"

namespace Tovrik {

namespace {

struct NativeWrapperState {
  std::string countryCode = NativeWrapper::kUnknownCountry;
  std::string pluginName;
  std::shared_ptr<ICountryCode> source;
};

NativeWrapperState& State() {
  return core::ProcessSingleton<NativeWrapperState>::Get();
}

}  // namespace

std::string NativeWrapper::GetCountryCode() {
  return GetDeviceCountryCodeAndroid();
}

std::string NativeWrapper::GetDeviceCountryCodeAndroid() {
  auto& state = State();
  // The default is created on the first request, so installing a null source brings it back on the
  // next call.
  if (!state.source) state.source = std::make_shared<LocaleCountryCode>();
  try {
    // An empty code counts as no answer, so a code obtained earlier in the run is still returned.
    if (auto code = state.source->GetDeviceCountryCode(); code && !code->empty()) {
      state.countryCode = *code;
    }
  } catch (const std::exception& e) {
    spdlog::warn("NativeWrapper: country code not available ({})", e.what());
  }
  return state.countryCode;
}

void NativeWrapper::InitializePlugin(const std::string& pluginName) {
  State().pluginName = pluginName;
}

void NativeWrapper::SetCountryCodeSource(std::shared_ptr<ICountryCode> source) {
  State().source = std::move(source);
}

}  // namespace Tovrik
