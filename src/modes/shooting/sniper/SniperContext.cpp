/*
 * Keeps one context per process with the run's services and a random source of its own.
 * SetServices has to come before either service getter, while the random source is ready from
 * construction.
 */
#include "src/modes/shooting/sniper/SniperContext.h"

#include <random>
#include <stdexcept>

#include "engine/core/Process.h"
#include "src/core/ProcessSingleton.h"

namespace Longsight {

namespace {
std::uint64_t SniperSeed() {
  const std::uint64_t seed = engine::Process::Current().Options().seed;
  // Zero counts as no seed and draws a fresh one, so such runs differ. A given seed is mixed with
  // a constant, which starts this source elsewhere than one fed the plain seed.
  return seed != 0 ? seed ^ 0x9e3779b97f4a7c15ull : std::random_device{}();
}
}  // namespace

SniperContext::SniperContext() : random_(SniperSeed()) {}

SniperContext& SniperContext::Current() {
  return core::ProcessSingleton<SniperContext>::Get();
}

Tovrik::ModeServices& SniperContext::services() const {
  if (!services_) throw std::logic_error("the Sniper has no mode services (SniperSetup::Register)");
  return *services_;
}

SniperServices& SniperContext::sniperServices() const {
  if (!sniperServices_)
    throw std::logic_error("the Sniper has no services of its own (SniperSetup::Register)");
  return *sniperServices_;
}

void SniperContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                                std::shared_ptr<SniperServices> sniperServices) {
  services_ = std::move(services);
  sniperServices_ = std::move(sniperServices);
}

}  // namespace Longsight
