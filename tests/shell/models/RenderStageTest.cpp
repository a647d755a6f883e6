/*
 * Checks where model stages are placed, how a creature model is put on a stage's stand, and how a
 * walk clip is looked up among the assets. The stages share one static counter that moves on with
 * every container added here, so the expected offsets depend on the order of creation. The stage
 * tests start their run in SetUp, while the clip test starts its own after preparing the asset
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "src/core/Log.h"
#include "src/shell/models/AnimSet.h"
#include "src/shell/models/CreatureSkin.h"
#include "src/shell/models/RenderTextureContainer.h"
#include "tests/shell/settings/ShellRun.h"
#include "tests/support/TempDir.h"

namespace {

class RenderStageTest : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
  // Reading x is enough for the range checks, since a stage has the same value on all three axes.
  static float Offset(engine::GameObject& stage) { return stage.transform().position().x; }
};

TEST_F(RenderStageTest, StagesStandApartAlongTheDiagonal) {
  engine::GameObject& first = engine::GameObject::Create("StageA");
  first.AddComponent<RenderTextureContainer>();
  engine::GameObject& second = engine::GameObject::Create("StageB");
  second.AddComponent<RenderTextureContainer>();
  // The counter moves before the offset is drawn: the first container takes it to 2 and draws from
  // 3 up, the second takes it to 3 and draws from 4 up. The lower bounds below follow from this.
  EXPECT_EQ(RenderTextureContainer::previousValue(), 3);
  EXPECT_GE(Offset(first), 3.0f);  // drawn from [previousValue + 1, 499]
  EXPECT_GE(Offset(second), 4.0f);
  EXPECT_LE(Offset(second), 499.0f);
  EXPECT_FLOAT_EQ(first.transform().position().y, Offset(first));
  EXPECT_FLOAT_EQ(first.transform().position().z, Offset(first));
}

TEST_F(RenderStageTest, CounterStartsAgainOnceTheOffsetsAreUsedUp) {
  // One more step from 498 would give 499 and a range starting at 500, above its upper end of 499.
  // The counter goes back to 1 instead, and the offset is drawn from 2 to 499.
  RenderTextureContainer::previousValue() = 498;
  engine::GameObject& last = engine::GameObject::Create("Last");
  last.AddComponent<RenderTextureContainer>();
  EXPECT_EQ(RenderTextureContainer::previousValue(), 1);
  EXPECT_GE(Offset(last), 2.0f);
  EXPECT_LE(Offset(last), 499.0f);
}

TEST_F(RenderStageTest, ShowCharacterStandsTheBabyModelOnTheStand) {
  engine::GameObject& stage = engine::GameObject::Create("Stage");
  engine::GameObject& stand = engine::GameObject::Create("Stand", &stage.transform());
  auto& container = stage.AddComponent<RenderTextureContainer>();
  EXPECT_EQ(container.ShowCharacter(2808), nullptr);  // no stand set yet
  // The stand is the model's parent, so it must be set before ShowCharacter can return a model;
  // until then the call gives null.
  container.charHolderTr = stand.handle<engine::GameObject>();
  engine::GameObject* model = container.ShowCharacter(2808);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().parent(), &stand.transform());
  EXPECT_FLOAT_EQ(model->transform().localPosition().x, 0.0f);
  EXPECT_EQ(model->GetComponent<CreatureSkin>()->mainTexture(), "Animal/2808/2808a");
}

// There is no SetUp here because assetsDir has to be filled in before StartRun is called.
class AnimSetTest : public settingstest::ShellRun {
 protected:
  testsupport::TempDir assets_{"deepfin-animset-assets"};
};

TEST_F(AnimSetTest, WalkClipReplacesTheWlkClipWhenItShips) {
  std::filesystem::create_directories(assets_.path() / "Animal/Animations/2824b");
  // The stream is a temporary that closes at the end of this statement, so the clip is fully
  // written before the run starts.
  std::ofstream(assets_.path() / "Animal/Animations/2824b/2824b@wlk.anim") << "clip";
  assetsDir = assets_.path();
  StartRun();
  Log::SetLoggingEnabled(true);
  settingstest::LogLines logs;
  engine::GameObject& creature = engine::GameObject::Create("Creature");
  auto& swap = creature.AddComponent<AnimSet>();
  engine::GameObject& other = engine::GameObject::Create("Other");
  auto& missing = other.AddComponent<AnimSet>();
  // The id is set between AddComponent and Step because the lookup that follows uses it. The other
  // component keeps its default id, which leads to 2824b.
  missing.productID = "9999a";
  Step();
  EXPECT_EQ(swap.loadPath, "Animal/Animations/2824b/2824b@wlk");
  EXPECT_EQ(swap.animatorOverrideController["wlk"], "2824b@wlk");
  EXPECT_EQ(logs.Count("wlkClip 2824b@wlk"), 1);
  // A clip that is not found leaves the override table empty, and only the attempted path is
  // logged.
  EXPECT_TRUE(missing.animatorOverrideController.empty());
  EXPECT_EQ(logs.Count("loadPath Animal/Animations/9999a/9999a@wlk"), 1);
}

}  // namespace
