#pragma once

#include <memory>

#include "engine/core/Random.h"
#include "src/modes/shooting/sniper/SniperServices.h"
#include "src/services/ports/ModeServices.h"

namespace Longsight {

// The Sniper's one context for a run: the run's mode services (wallet, VIP bonus, ads, reports,
// analytics, home panels, the way home) and the Sniper's own extras, both set by the app when it
// registers the scene. Held by the process: SniperContext::Current().
class SniperContext {
 public:
  SniperContext();
  static SniperContext& Current();

  // The Sniper's own random source, seeded from the run's seed: a visit to the Sniper leaves the
  // rest of the game's random sequence as it was.
  engine::Random& random() { return random_; }

  // Reading either before the app has set them is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  SniperServices& sniperServices() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                   std::shared_ptr<SniperServices> sniperServices);
  bool HasServices() const { return services_ && sniperServices_; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
  std::shared_ptr<SniperServices> sniperServices_;
  engine::Random random_;
};

}  // namespace Longsight
