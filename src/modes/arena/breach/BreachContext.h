#pragma once

#include <memory>

#include "src/modes/arena/breach/BreachServices.h"
#include "src/services/ports/ModeServices.h"

namespace Reefgulp {

// The Breach rounds' one context for a run: the mode services every mode gets and the rounds' own
// (BreachServices), both filled by the app when it registers the mode. Held by the process:
// BreachContext::Current().
class BreachContext {
 public:
  static BreachContext& Current();

  // Reading them before the app has set them is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  BreachServices& breachServices() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                   std::shared_ptr<BreachServices> breachServices);
  bool HasServices() const { return services_ && breachServices_; }
  const std::shared_ptr<Tovrik::ModeServices>& servicesPtr() const { return services_; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
  std::shared_ptr<BreachServices> breachServices_;
};

}  // namespace Reefgulp
