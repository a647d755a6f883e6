// The run-owned instances behind the static accessors: made once per run and forgotten with it; a
// registered scene instance reads as null once its object is gone.
#include <gtest/gtest.h>

#include "core/CoreRun.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"

namespace {

struct TideTable {
  int entries = 0;
};

class Lantern : public engine::Behaviour {};

using ProcessSingletonRun = shelltest::CoreRun;

TEST_F(ProcessSingletonRun, OneInstancePerRun) {
  EXPECT_EQ(core::ProcessSingleton<TideTable>::Find(), nullptr);
  core::ProcessSingleton<TideTable>::Get().entries = 3;
  EXPECT_EQ(core::ProcessSingleton<TideTable>::Find(), &core::ProcessSingleton<TideTable>::Get());
  Restart();
  EXPECT_EQ(core::ProcessSingleton<TideTable>::Get().entries, 0);
  engine::Process::End();
  EXPECT_EQ(core::ProcessSingleton<TideTable>::Find(), nullptr);
  EXPECT_EQ(core::SceneInstance<Lantern>::Get(), nullptr);
  StartRun();
}

TEST_F(ProcessSingletonRun, TheFirstRegisteredSceneInstanceStaysUntilItIsGone) {
  using Held = core::SceneInstance<Lantern>;
  Lantern* first = nullptr;
  Lantern* second = nullptr;
  auto& scenes = engine::Process::Current().scenes();
  scenes.Register("Reef", 0, [&](engine::Scene& scene) {
    first = &scene.CreateGameObject("first").AddComponent<Lantern>();
    second = &scene.CreateGameObject("second").AddComponent<Lantern>();
  });
  scenes.LoadSceneNow("Reef");
  EXPECT_EQ(Held::Get(), nullptr);
  EXPECT_TRUE(Held::SetFirst(*first));
  EXPECT_TRUE(Held::SetFirst(*first));  // holding itself again is fine
  EXPECT_FALSE(Held::SetFirst(*second));
  Held::Clear(*second);  // not the held one: nothing changes
  EXPECT_EQ(Held::Get(), first);

  engine::GameObject::Destroy(first->gameObject());
  scenes.EndOfFrame();
  EXPECT_EQ(Held::Get(), nullptr);
  EXPECT_TRUE(Held::SetFirst(*second));
  Held::Clear(*second);
  EXPECT_EQ(Held::Get(), nullptr);
  Held::Set(*second);
  Restart();
  EXPECT_EQ(Held::Get(), nullptr);
}

}  // namespace
