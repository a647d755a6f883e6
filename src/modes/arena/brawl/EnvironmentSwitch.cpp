/*
 * Hides every listed environment, then draws one index and shows that entry.
 */
#include "src/modes/arena/brawl/EnvironmentSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace Tidebrawl {

void EnvironmentSwitch::Start() {
  ShowRandomEnvironment();
}

void EnvironmentSwitch::ShowRandomEnvironment() {
  for (const auto& environment : environments)
    if (auto* e = environment.get()) e->SetActive(false);
  // An empty list leaves the index at -1.
  shown_ = -1;
  if (environments.empty()) return;
  // The upper bound is exclusive: three environments give 0, 1 or 2.
  shown_ = engine::Process::Current().random().Range(0, static_cast<int>(environments.size()));
  if (auto* e = environments[static_cast<std::size_t>(shown_)].get()) e->SetActive(true);
}

}  // namespace Tidebrawl
