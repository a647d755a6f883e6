#pragma once

#include <memory>

#include "src/services/ports/ModeServices.h"

namespace Dunetrail {

// The Submarine chase's one context for a run: the mode services every mode gets (wallet, ads,
// reports, progression events, the way home), set by the app when it registers the scene, and the
// chase's own extras. Held by the process: SubmarineContext::Current().
class SubmarineContext {
 public:
  static SubmarineContext& Current();

  // Reading it before the app has set it is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services);
  bool HasServices() const { return services_ != nullptr; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
};

}  // namespace Dunetrail
