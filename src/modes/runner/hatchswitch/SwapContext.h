#pragma once

#include <memory>

#include "src/services/ports/ModeServices.h"

namespace Beatlaw {

// The creature-swap game's one context for a run: the mode services every mode gets, set by the
// app when it registers the scene. Held by the process: SwapContext::Current().
class SwapContext {
 public:
  static SwapContext& Current();

  // Reading them before the app has set them is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services) {
    services_ = std::move(services);
  }
  bool HasServices() const { return static_cast<bool>(services_); }

  // The launch event went out in this run of the app.
  bool firstLaunchEventLogged = false;

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
};

}  // namespace Beatlaw
