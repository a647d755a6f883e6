#pragma once

#include <memory>

#include "src/services/ports/ModeServices.h"

namespace Quakestride {

// The transform runner's one context for a run: the mode services every mode gets, set by the app
// when it registers the scenes. Held by the process: QXContext::Current().
class QXContext {
 public:
  static QXContext& Current();

  // Reading them before the app has set them is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services) {
    services_ = std::move(services);
  }
  bool HasServices() const { return static_cast<bool>(services_); }
  const std::shared_ptr<Tovrik::ModeServices>& sharedServices() const { return services_; }

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
};

}  // namespace Quakestride
