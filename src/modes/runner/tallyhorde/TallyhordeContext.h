#pragma once

#include <memory>

#include "src/services/ports/ModeServices.h"

// The crowd runner's one context for a run: the mode services every mode gets, set by the app when
// it registers the scenes. Held by the process: TallyhordeContext::Current().
class TallyhordeContext {
 public:
  static TallyhordeContext& Current();

  // Reading them before the app has set them is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services);
  bool HasServices() const { return services_ != nullptr; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
};
