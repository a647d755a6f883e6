/*
 * Runs one endless coroutine that waits, draws a template and a point, and places a group there;
 * the first group comes after a full wait, not at the start.
 */
#include "src/modes/arena/breach/fishSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/modes/arena/breach/botBehaveFish.h"

namespace Maulfin2 {

void fishSpawner::Start() {
  StartCoroutine(Spawn());
}

engine::Routine fishSpawner::Spawn() {
  while (true) {
    co_await engine::WaitForSeconds(kEverySeconds);
    // With no template or no point there is nothing to draw from, so the routine ends for good;
    // lists filled later don't restart it.
    if (fishChunk.empty() || positions.empty()) co_return;
    auto& random = engine::Process::Current().random();
    const auto& make =
        fishChunk[static_cast<size_t>(random.Range(0, static_cast<int>(fishChunk.size())))];
    const engine::Vector3 at =
        positions[static_cast<size_t>(random.Range(0, static_cast<int>(positions.size())))];
    engine::GameObject& group = make(parent.get());
    group.transform().setPosition(at);
    ++groups_;
    if (!botBehaveFish::RoundRunning()) co_return;
  }
}

}  // namespace Maulfin2
