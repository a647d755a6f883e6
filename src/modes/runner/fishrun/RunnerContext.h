#pragma once

#include <memory>

#include "src/modes/runner/fishrun/FishRunServices.h"
#include "src/modes/runner/fishrun/RunnerEvent.h"
#include "src/services/ports/ModeServices.h"

namespace Quakestride {

// The stomping runner's one context for a run: the mode services every mode gets and the runner's
// own, set by the app when it registers the scenes, and the wallet's coin-added event, which
// outlives a scene. Held by the process: RunnerContext::Current().
class RunnerContext {
 public:
  static RunnerContext& Current();

  // Reading them before the app has set them is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  FishRunServices& fishRunServices() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                   std::shared_ptr<FishRunServices> fishRunServices);
  bool HasServices() const { return services_ && fishRunServices_; }
  const std::shared_ptr<Tovrik::ModeServices>& sharedServices() const { return services_; }

  // Raised by the wallet's AddTotalCoin.
  RunnerEvent onCoinAdded;

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
  std::shared_ptr<FishRunServices> fishRunServices_;
};

}  // namespace Quakestride
