/*
 * Loads small scenes through a shared fixture, lets components wake and checks which one the
 * static accessor returns. The first to wake is held and a later copy destroys itself; the awake
 * counter tells the two apart. When nothing is held, asking for the instance creates one, and
 * loading another scene drops the held one unless it was marked to survive the load.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "core/CoreRun.h"
#include "src/core/Singleton.h"

namespace {

using shelltest::CoreRun;

class TideKeeper : public Singleton::Singleton<TideKeeper> {
 public:
  int awakeEvents = 0;

 protected:
  // Runs for the held instance; a duplicate's counter stays at 0.
  void OnAwakeEvent() override { ++awakeEvents; }
};

class SingletonRun : public CoreRun {
 protected:
  engine::SceneManager& Scenes() { return engine::Process::Current().scenes(); }
  void Load(const std::string& name, engine::SceneBuilder builder) {
    // The index grows with each load, so two scenes of one test get 0 and 1 and never share one.
    Scenes().Register(name, nextIndex_++, std::move(builder));
    Scenes().LoadSceneNow(name);
  }
  int nextIndex_ = 0;
};

TEST_F(SingletonRun, TheFirstToWakeIsHeldAndACopyDestroysItself) {
  TideKeeper* first = nullptr;
  TideKeeper* second = nullptr;
  Load("Reef", [&](engine::Scene& scene) {
    first = &scene.CreateGameObject("first").AddComponent<TideKeeper>();
    second = &scene.CreateGameObject("second").AddComponent<TideKeeper>();
  });
  // Taken while the duplicate still exists: after EndOfFrame the raw pointer must not be followed,
  // but the handle can still be asked.
  auto secondObject = second->gameObject().handle();
  EXPECT_EQ(&TideKeeper::Instance(), first);
  EXPECT_EQ(first->awakeEvents, 1);
  EXPECT_EQ(second->awakeEvents, 0);
  EXPECT_TRUE(second->IsDestroyedDuplicate());
  EXPECT_FALSE(first->IsDestroyedDuplicate());

  Scenes().EndOfFrame();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(&TideKeeper::Instance(), first);
}

TEST_F(SingletonRun, InstanceFindsOrCreatesOne) {
  Load("Empty", [](engine::Scene&) {});
  EXPECT_TRUE(TideKeeper::IsInstanceNull());
  shelltest::LogCapture log;
  TideKeeper& made = TideKeeper::Instance();
  EXPECT_EQ(made.gameObject().name(), "[Singleton] TideKeeper");
  EXPECT_EQ(made.awakeEvents, 1);
  EXPECT_EQ(log.Count("[Singleton] An instance of 'TideKeeper' was created"), 1);
  EXPECT_EQ(&TideKeeper::Instance(), &made);
  EXPECT_FALSE(TideKeeper::IsInstanceNull());
}

TEST_F(SingletonRun, ReadsAsAbsentWhenItsSceneUnloads) {
  Load("Reef",
       [](engine::Scene& scene) { scene.CreateGameObject("keeper").AddComponent<TideKeeper>(); });
  auto held = TideKeeper::Instance().handle<TideKeeper>();
  Load("Shore", [](engine::Scene&) {});
  EXPECT_FALSE(held);
  EXPECT_TRUE(TideKeeper::IsInstanceNull());
  EXPECT_EQ(TideKeeper::Instance().gameObject().name(), "[Singleton] TideKeeper");
}

TEST_F(SingletonRun, DontDestroyLoadMovesItToTheRootAndKeepsIt) {
  TideKeeper* keeper = nullptr;
  Load("Reef", [&](engine::Scene& scene) {
    auto& parent = scene.CreateGameObject("holder");
    auto& child = scene.CreateGameObject("keeper", &parent.transform());
    keeper = &child.AddComponent<TideKeeper>();
    keeper->DontDestroyLoad = true;  // set on the object before it wakes
  });
  auto held = keeper->handle<TideKeeper>();
  // The keeper was created under "holder", so a null parent shows that waking moved it to the
  // root.
  EXPECT_EQ(keeper->transform().parent(), nullptr);

  Load("Shore", [](engine::Scene&) {});
  ASSERT_TRUE(held);
  EXPECT_EQ(&TideKeeper::Instance(), keeper);
  EXPECT_EQ(keeper->awakeEvents, 1);
}

}  // namespace
