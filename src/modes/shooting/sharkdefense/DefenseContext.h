#pragma once

#include <memory>

#include "src/services/ports/ModeServices.h"

namespace wall_keep {

// The SharkDefense battle's one context for a run: the mode services every mode gets (wallet,
// ads, progression events, analytics, the way home), set by the app when it registers the scene.
// Held by the process: DefenseContext::Current().
class DefenseContext {
 public:
  static DefenseContext& Current();

  // Reading it before the app has set it is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services);
  bool HasServices() const { return services_ != nullptr; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
};

}  // namespace wall_keep
