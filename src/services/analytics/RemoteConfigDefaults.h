#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/services/analytics/IRemoteConfigService.h"

namespace Tovrik {

// The built-in defaults the analytics facade registers with the remote-configuration service: every
// key TagManager holds except "UnlockWithPercentageStartLevel", in registration order, with the
// default TagManager answers. Integer and switch keys go in as integers, the others as texts.
class RemoteConfigDefaults {
 public:
  static std::vector<std::pair<std::string, RemoteValue>> Build();
};

}  // namespace Tovrik
