#pragma once

#include "src/modes/arena/brawl/BrawlServices.h"

namespace Tidebrawl {

// The arena's own services over the home panel loader's canvases. Installed by the app for every
// run.
class ServiceBrawlServices final : public BrawlServices {
 public:
  engine::Transform* GameCanvas() override;
  void KeepRatingPanelOnTop() override;
};

}  // namespace Tidebrawl
