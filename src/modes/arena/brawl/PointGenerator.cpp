/*
 * Draws random points around the origin, from a generator that the first instance to awake shares
 * through Instance().
 */
#include "src/modes/arena/brawl/PointGenerator.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/ArenaContext.h"

namespace Tidebrawl {

PointGenerator* PointGenerator::Instance() {
  return core::SceneInstance<PointGenerator>::Get();
}

void PointGenerator::Awake() {
  // A later instance leaves the first one registered.
  if (!core::SceneInstance<PointGenerator>::Get()) core::SceneInstance<PointGenerator>::Set(*this);
}

void PointGenerator::OnDestroy() {
  core::SceneInstance<PointGenerator>::Clear(*this);
}

engine::Vector3 PointGenerator::GetRandomPoint() const {
  auto& random = engine::Process::Current().random();
  float x = 0, y = 0;
  // Corners of the square are redrawn: (0.9, 0.9) gives 1.62.
  do {
    x = random.Range(-1.0f, 1.0f);
    y = random.Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1.0f);
  // A negative radius mirrors the point: (0.5, 0) times -100 gives (-50, 0).
  const float r = random.Range(MinRadius, MaxRadius);
  return {x * r, y * r, 0};
}

}  // namespace Tidebrawl
