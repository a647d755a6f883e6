/*
 * Scatters the arena's prey around this object on the scene's first frame, then either places a
 * board key or hides the key bar. Prey and key come from factories supplied from outside and are
 * parented under NPCContainer when it is set. The key is made inactive and shown by a callback on
 * the manager's onGameStart, so Start has to run before the match begins or the key stays hidden.
 */
#include "src/modes/arena/brawl/HumanSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/TagManager.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/GameManager.h"

namespace Tidebrawl {

void HumanSpawner::Start() {
  InitSpawner();
  if (auto* manager = Tidebrawl::GameManager::Instance()) {
    auto self = handle<HumanSpawner>();
    // The callback holds a handle instead of this, so it does nothing if the spawner is gone when
    // the match starts.
    manager->onGameStart.push_back([self] {
      if (self) self->OnGameStart();
    });
  }
  // The comparison is strict: with the default count of 1, a start level of 0 places a key and a
  // start level of 1 does not.
  if (TagManager::GetCollectKeyStartLevel() < engine::PlayerPrefs::GetInt("TotalGameCount", 1))
    SpawnKey();
  else if (const auto& hide = ArenaContext::Current().hideKeyBar)
    hide();
}

void HumanSpawner::InitSpawner() {
  if (templates.empty()) return;
  auto& random = engine::Process::Current().random();
  for (int i = 0; i < DesiredFishAmount; ++i)
    Spawn(templates[static_cast<std::size_t>(
        random.Range(minRange, static_cast<int>(templates.size())))]);
}

engine::GameObject* HumanSpawner::Spawn(const Template& prey) {
  auto& random = engine::Process::Current().random();
  engine::Transform* parent = NPCContainer ? &NPCContainer->transform() : nullptr;
  engine::GameObject& obj = prey(parent);
  const engine::Vector3 at =
      transform().position() +
      engine::Vector3(random.Range(minValue, maxValue), 0, random.Range(minValue, maxValue));
  obj.transform().setPosition(at);
  obj.transform().setEulerAngles({0, static_cast<float>(random.Range(0, 360)), 0});
  return &obj;
}

void HumanSpawner::SpawnKey() {
  const auto& factory = ArenaContext::Current().keyFactory;
  if (!factory) return;
  engine::Transform* parent = NPCContainer ? &NPCContainer->transform() : nullptr;
  engine::GameObject* made = factory(parent);
  if (!made) return;
  auto& random = engine::Process::Current().random();
  // The key lies far ahead of the spawner: 50 up to maxValue along z, and within 5 units sideways.
  made->transform().setPosition(
      transform().position() +
      engine::Vector3(static_cast<float>(random.Range(-5, 5)), 0, random.Range(50.0f, maxValue)));
  made->transform().setEulerAngles({0, static_cast<float>(random.Range(0, 360)), 0});
  made->SetActive(false);
  key = made->handle<engine::GameObject>();
  keyPlaced = true;
}

void HumanSpawner::OnGameStart() {
  if (key) key->SetActive(true);
}

}  // namespace Tidebrawl
