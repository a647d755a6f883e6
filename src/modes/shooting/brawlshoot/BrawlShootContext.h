#pragma once

#include <memory>

#include "src/services/ports/ModeServices.h"

namespace Stillfire {

// The BrawlShoot match's one context for a run: the mode services (wallet, reports, progression
// events, analytics, ads, the way home), set by the app when it registers the scene.
class BrawlShootContext {
 public:
  static BrawlShootContext& Current();

  // Reading it before the app has set it is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services);
  bool HasServices() const { return services_ != nullptr; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
};

}  // namespace Stillfire
