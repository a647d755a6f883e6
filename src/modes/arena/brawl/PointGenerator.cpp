#include "src/modes/arena/brawl/PointGenerator.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/modes/arena/brawl/ArenaContext.h"

PointGenerator* PointGenerator::Instance() {
  return ArenaContext::Current().pointGenerator.get();
}

void PointGenerator::Awake() {
  auto& ctx = ArenaContext::Current();
  if (!ctx.pointGenerator) ctx.pointGenerator = handle<PointGenerator>();
}

void PointGenerator::OnDestroy() {
  auto& ctx = ArenaContext::Current();
  if (ctx.pointGenerator.get() == this) ctx.pointGenerator.reset();
}

engine::Vector3 PointGenerator::GetRandomPoint() const {
  auto& random = engine::Process::Current().random();
  float x = 0, y = 0;
  do {
    x = random.Range(-1.0f, 1.0f);
    y = random.Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1.0f);
  const float r = random.Range(MinRadius, MaxRadius);
  return {x * r, y * r, 0};
}
